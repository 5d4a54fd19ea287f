#pragma once
// Desktop services for tests and headless runs: every answer is set by the
// test and every request is recorded.

#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/DesktopServices.h"

namespace rt {

class HeadlessDesktopServices : public DesktopServices {
public:
    struct MessageBoxRequest {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::weak_ptr<EventDispatcher> reply;
        bool answered = false;
    };

    const SystemInfo& systemInfo() override { return info; }
    std::shared_ptr<EventDispatcher> showMessageBox(const std::string& title, const std::string& message,
                                                    const std::vector<std::string>& buttons,
                                                    std::string* error = nullptr) override;
    bool openLink(const std::string& url, std::string* error = nullptr) override;
    std::vector<NetworkInterface> networkInterfaces() override { return interfaces; }
    void cursor(Cursor look) override { shownCursor = look; }

    // Presses button `index` (-1: closes the box) of the oldest unanswered
    // box; its MessageBoxEvent arrives on the next frame. False when no box waits.
    bool answer(int index);

    // Scripted answers.
    SystemInfo info;
    std::vector<NetworkInterface> interfaces;
    bool messageBoxesWork = true;

    // What was asked.
    std::vector<MessageBoxRequest> messageBoxes;
    std::vector<std::string> openedLinks;
    int exitRequests = 0;
    Cursor shownCursor = Cursor::Arrow;

protected:
    void requestExit() override { ++exitRequests; }
    bool openMailLink(const std::string& link, std::string*) override {
        openedLinks.push_back(link);
        return true;
    }
};

} // namespace rt
