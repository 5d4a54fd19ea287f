#pragma once
// The desktop services of the real machine: facts from uname, SDL and the
// locale; message boxes and links through SDL; interfaces from getifaddrs.
// A message box is modal: the frame loop waits while it is open, and the
// pressed button arrives on the next frame.

#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/DesktopServices.h"

namespace rt {

class SdlDesktopServices : public DesktopServices {
public:
    // `args`: the command-line arguments after the program name; the name=value ones are launch parameters.
    explicit SdlDesktopServices(std::vector<std::string> args);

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
    std::vector<std::string> args_;
    std::optional<SystemInfo> info_;
};

} // namespace rt
