#include "runtime/platform/sdl/SdlDesktopServices.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <pthread.h>

#include <algorithm>
#include <filesystem>
#include <csignal>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/FrameLoop.h"
#include "runtime/platform/MessageBoxEvent.h"

namespace rt {

namespace {

int prefixLength(const sockaddr* mask) {
    if (!mask) return -1;
    int bits = 0;
    if (mask->sa_family == AF_INET) {
        bits = std::popcount(reinterpret_cast<const sockaddr_in*>(mask)->sin_addr.s_addr);
    } else if (mask->sa_family == AF_INET6) {
        for (unsigned char b : reinterpret_cast<const sockaddr_in6*>(mask)->sin6_addr.s6_addr) bits += std::popcount(b);
    } else {
        return -1;
    }
    return bits;
}

std::string addressText(const sockaddr* a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (!a) return "";
    if (a->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
    else if (a->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr, text, sizeof text);
    return text;
}

std::string hardwareText(const sockaddr_ll* ll) {
    std::string out;
    char part[4];
    for (int i = 0; i < ll->sll_halen && i < 8; ++i) {
        std::snprintf(part, sizeof part, i ? ":%02X" : "%02X", ll->sll_addr[i]);
        out += part;
    }
    return out;
}

} // namespace

std::string SdlDesktopServices::wrap(const std::string& text, size_t width) {
    std::string out, line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            flushWord();
        } else if (c == '\n') {
            flushWord();
            out += line + '\n';
            line.clear();
        } else {
            word += c;
        }
    }
    flushWord();
    return out + line;
}

SdlDesktopServices::SdlDesktopServices(std::vector<std::string> args) : args_(std::move(args)) {}

const SystemInfo& SdlDesktopServices::systemInfo() {
    if (info_) return *info_;
    SystemInfo info;
    if (utsname u{}; uname(&u) == 0) info.os = std::string("Linux ") + u.release;
    // The screen needs the video subsystem; without a display the defaults stay.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            info.screenWidth = mode.w;
            info.screenHeight = mode.h;
        }
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) info.dpi = ddpi;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    info.languages = SystemInfo::localeLanguages([](const char* name) { return std::getenv(name); });
    info.parameters = SystemInfo::launchParameters(args_);
    info_ = std::move(info);
    return *info_;
}

std::shared_ptr<EventDispatcher> SdlDesktopServices::showMessageBox(const std::string& title,
                                                                    const std::string& message,
                                                                    const std::vector<std::string>& buttons,
                                                                    std::string* error) {
    const std::vector<std::string> labels = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < labels.size(); ++i) {
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == labels.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, static_cast<int>(i), labels[i].c_str()});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = SDL_GetKeyboardFocus(); // over the game's window when it has the focus
    box.title = title.c_str();
    // The box does not break lines itself.
    const std::string wrapped = wrap(message, kBoxLineWidth);
    box.message = wrapped.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int pressed = -1;
    // The box waits for the player inside the X connection, which a signal
    // arriving there would break; a quit signal waits for the box instead.
    sigset_t quit, before;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    pthread_sigmask(SIG_BLOCK, &quit, &before);
    const int shown = SDL_ShowMessageBox(&box, &pressed);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (shown != 0) {
        if (error) *error = std::string("no message box: ") + SDL_GetError();
        return nullptr;
    }
    auto reply = std::make_shared<EventDispatcher>();
    std::weak_ptr<EventDispatcher> weak = reply;
    post([weak, pressed] {
        if (auto r = weak.lock()) r->dispatchEvent(MessageBoxEvent(pressed));
    });
    return reply;
}

bool SdlDesktopServices::openLink(const std::string& url, std::string* error) {
    if (!isOutsideLink(url, error)) return false;
    // SDL starts xdg-open with the link as its one argument, without a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        if (error) *error = "link \"" + url + "\" could not be opened: " + SDL_GetError();
        return false;
    }
    return true;
}

bool SdlDesktopServices::openMailLink(const std::string& link, std::string* error) {
    if (SDL_OpenURL(link.c_str()) != 0) {
        if (error) *error = "the mail program could not be opened: " + std::string(SDL_GetError());
        return false;
    }
    return true;
}

std::vector<NetworkInterface> SdlDesktopServices::networkInterfaces() { return readNetworkInterfaces(); }

std::vector<NetworkInterface> SdlDesktopServices::readNetworkInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& n) { return n.name == a->ifa_name; });
        if (it == out.end()) {
            out.push_back({});
            it = out.end() - 1;
            it->name = it->displayName = a->ifa_name;
            // The kernel gives a wireless device a "wireless" (or "phy80211") entry.
            std::error_code ec;
            const std::filesystem::path sys = std::filesystem::path("/sys/class/net") / it->name;
            it->wireless = std::filesystem::exists(sys / "wireless", ec) ||
                           std::filesystem::exists(sys / "phy80211", ec);
        }
        it->active = it->active || ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING));
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        if (family == AF_PACKET) {
            it->hardwareAddress = hardwareText(reinterpret_cast<const sockaddr_ll*>(a->ifa_addr));
        } else if (family == AF_INET || family == AF_INET6) {
            InterfaceAddress address;
            address.address = addressText(a->ifa_addr);
            address.prefixLength = prefixLength(a->ifa_netmask);
            address.ipVersion = family == AF_INET ? "IPV4" : "IPV6";
            if (family == AF_INET && (a->ifa_flags & IFF_BROADCAST)) address.broadcast = addressText(a->ifa_broadaddr);
            it->addresses.push_back(address);
        }
    }
    freeifaddrs(list);
    return out;
}

void SdlDesktopServices::requestExit() {
    // The window's event loop treats this as closing the window.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    } else {
        std::exit(exitStatus());
    }
}

void SdlDesktopServices::cursor(Cursor look) {
    // Without a video subsystem (no window yet) there is no pointer to dress.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    static SDL_Cursor* arrow = nullptr;
    static SDL_Cursor* hand = nullptr;
    SDL_Cursor*& shown = look == Cursor::Hand ? hand : arrow;
    if (!shown) shown = SDL_CreateSystemCursor(look == Cursor::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    if (shown) SDL_SetCursor(shown);
}

} // namespace rt
