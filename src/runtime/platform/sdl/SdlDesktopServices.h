#pragma once
// The desktop services of the real machine: facts from uname, SDL and the
// locale; message boxes and links through SDL; interfaces from getifaddrs.
// A message box is shown by a helper run of the program, so the game goes on
// while it is open; the pressed button arrives on a later frame. Where no box
// can be shown, noticeInWindow says it in the game's window instead.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/DesktopServices.h"

namespace rt {

class SdlDesktopServices : public DesktopServices {
public:
    // `args`: the command-line arguments after the program name; the name=value ones are launch parameters.
    explicit SdlDesktopServices(std::vector<std::string> args);
    // Ends every box still open.
    ~SdlDesktopServices() override;

    // The helper's side: a program started with kHelperOption shows the box
    // its arguments describe, prints "pressed N" or "no REASON", and ends
    // (status 0). -1 when the arguments are not the helper's.
    static constexpr const char* kHelperOption = "--message-box-helper";
    static int runMessageBoxHelper(int argc, char** argv);

    // Shows a notice in the game's window for a box that could not be shown;
    // `closed` runs when the player has closed it. Unset: only stderr hears it.
    std::function<void(const std::string& title, const std::string& message, std::function<void()> closed)>
        noticeInWindow;
    // Ends every open box without an answer (the game is ending).
    void closeMessageBoxes();

    const SystemInfo& systemInfo() override;
    std::shared_ptr<EventDispatcher> showMessageBox(const std::string& title, const std::string& message,
                                                    const std::vector<std::string>& buttons,
                                                    std::string* error = nullptr) override;
    bool openLink(const std::string& url, std::string* error = nullptr) override;
    std::vector<NetworkInterface> networkInterfaces() override;
    // A system cursor of SDL's, made at its first use and kept.
    void cursor(Cursor look) override;

    // The interfaces getifaddrs reports, grouped by name, loopback left out;
    // an interface is wireless when the kernel lists it as such in /sys/class/net.
    static std::vector<NetworkInterface> readNetworkInterfaces();

    // The text broken into lines of at most `width` characters at spaces (a
    // longer word keeps a line of its own); its own line breaks stay.
    static std::string wrap(const std::string& text, size_t width);
    static constexpr size_t kBoxLineWidth = 72;

protected:
    void requestExit() override;
    bool openMailLink(const std::string& link, std::string* error) override;

private:
    struct OpenBox {
        int pid;
        int fd;           // the helper's standard output
        std::string said; // what it printed so far
        std::weak_ptr<EventDispatcher> reply;
        std::string title, message;
        int escapeIndex; // the answer of a box closed without a button
    };
    void pollBoxes();
    void answer(const OpenBox& box);

    std::vector<OpenBox> boxes_;
    int notices_ = 0;
    bool exitWhenBoxesClose_ = false;
    std::vector<std::string> args_;
    std::optional<SystemInfo> info_;
};

} // namespace rt
