#pragma once
// What the game asks of the desktop besides its window: the system facts,
// message boxes, opening outside links, the network interfaces and ending
// the application. Two back ends: sdl/ (the real machine) and headless/
// (scripted answers, and a record of what was asked).
//
//   auto box = rt::DesktopServices::current().showMessageBox("Offline", "No network.", {"OK"});
//   box->addEventListener(rt::MessageBoxEvent::CLOSE, ...);   // index of the button, later
//   rt::DesktopServices::current().openLink("https://example.org/");

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/platform/NetworkInterface.h"
#include "runtime/platform/SystemInfo.h"

namespace rt {

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // The installed back end; the SDL one (with no launch parameters) until one is installed.
    static DesktopServices& current();
    static void install(std::unique_ptr<DesktopServices> services);

    virtual const SystemInfo& systemInfo() = 0;

    // Shows a box with a title, a message and buttons (at least one; "OK"
    // when none is given). The returned object sends MessageBoxEvent on a
    // later frame. nullptr, with the reason in *error, when no box can be shown.
    virtual std::shared_ptr<EventDispatcher> showMessageBox(const std::string& title, const std::string& message,
                                                            const std::vector<std::string>& buttons,
                                                            std::string* error = nullptr) = 0;

    // Opens an http or https link in the browser. Any other link is refused
    // (false, the reason in *error) and nothing is started.
    virtual bool openLink(const std::string& url, std::string* error = nullptr) = 0;

    // Opens the mail program with a new message of that subject and body and
    // no recipient, through a "mailto:" link built here: both texts are
    // percent-encoded whole, so no text can add a header or change the link.
    // False, with the reason in *error, when it cannot be opened.
    bool composeMail(const std::string& subject, const std::string& body, std::string* error = nullptr) {
        return openMailLink(mailtoLink(subject, body), error);
    }
    // "mailto:?subject=" and the subject, "&body=" and the body, each byte of
    // the texts but the unreserved ones (letters, digits, "-._~") as %XX.
    static std::string mailtoLink(const std::string& subject, const std::string& body);
    // Every byte of the text but the unreserved ones (letters, digits, "-._~")
    // as %XX: what a link's query value may carry of any text.
    static std::string percentEncode(std::string_view text);

    // The machine's network interfaces, loopback left out.
    virtual std::vector<NetworkInterface> networkInterfaces() = 0;

    // Asks the application to end, as closing its window does, and to leave
    // with `status` (the highest asked for wins, so a failure is not lost to
    // a later ordinary exit).
    void exit(int status = 0) {
        if (status > exitStatus_) exitStatus_ = status;
        requestExit();
    }
    // The status the program ends with: 0 unless a failure asked for another.
    int exitStatus() const { return exitStatus_; }

    // The pointer's look over the window: the arrow, or the hand that shows
    // that what lies under the pointer can be pressed.
    enum class Cursor { Arrow, Hand };
    virtual void cursor(Cursor look) = 0;

    // True for an absolute http or https link without white space or control characters.
    static bool isOutsideLink(const std::string& url, std::string* why = nullptr);

protected:
    virtual void requestExit() = 0;
    // Opens a link that mailtoLink built; only composeMail calls it.
    virtual bool openMailLink(const std::string& link, std::string* error) = 0;

private:
    int exitStatus_ = 0;
};

} // namespace rt
