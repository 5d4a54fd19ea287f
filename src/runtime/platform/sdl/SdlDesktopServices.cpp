/*
 * Serves desktop requests through SDL, POSIX calls and the Linux kernel's files. Message boxes
 * take the longest path: showMessageBox starts this program again with a pipe as its output,
 * runMessageBoxHelper shows the box there and prints one line, pollBoxes collects that line
 * without blocking, and answer turns it into an event or a notice in the game's window. The open
 * boxes and notices are shared state, which requestExit consults to hold back a failing exit until
 * the player has seen the message. Closing the boxes kills the helpers that still run.
 */
#include "runtime/platform/sdl/SdlDesktopServices.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <csignal>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>

#include "runtime/core/FrameLoop.h"
#include "runtime/platform/MessageBoxEvent.h"
#include "runtime/platform/Signals.h"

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
    // Zeroed, so another address family or a failed conversion gives an empty string.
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
    // Room for the longest piece, a colon and two hex digits, with its terminating zero.
    char part[4];
    // sll_addr holds 8 bytes, while the reported length can be greater for some kinds of hardware.
    for (int i = 0; i < ll->sll_halen && i < 8; ++i) {
        std::snprintf(part, sizeof part, i ? ":%02X" : "%02X", ll->sll_addr[i]);
        out += part;
    }
    return out;
}

} // namespace

// Breaks greedily at spaces and keeps the line breaks of the text. With width 5, "aa bb cc"
// becomes "aa bb" and "cc": the second word brings the line to exactly 5, the third would make it
// 8. Width is counted in bytes, runs of spaces shrink to one, and a word longer than the width
// stays whole on its own line.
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
    // Filled on the first call and kept, so later calls return the same object and references to
    // it stay good.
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
        // SDL counts the users of a subsystem, so this undoes only the start above and leaves a
        // window's own use of video running.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    info.languages = SystemInfo::localeLanguages([](const char* name) { return std::getenv(name); });
    info.parameters = SystemInfo::launchParameters(args_);
    info_ = std::move(info);
    return *info_;
}

// The helper's side of showMessageBox. Its standard output is the pipe, and the one line printed
// is what answer parses. It returns -1 when the arguments are not a helper call, and 0 once a line
// is printed, even when that line reports a failure.
int SdlDesktopServices::runMessageBoxHelper(int argc, char** argv) {
    // gnawbright --message-box-helper TITLE MESSAGE BUTTON...
    if (argc < 5 || std::string(argv[1]) != kHelperOption) return -1;
    std::vector<SDL_MessageBoxButtonData> data;
    const int count = argc - 4;
    for (int i = 0; i < count; ++i) {
        Uint32 flags = 0;
        // Return presses the first button and Escape the last; a single button gets both flags.
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == count) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, i, argv[4 + i]});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.title = argv[2];
    box.message = argv[3];
    box.numbuttons = count;
    // Taken after the loop, since growing the vector could have moved its elements.
    box.buttons = data.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        std::printf("no %s\n", SDL_GetError());
    else
        std::printf("pressed %d\n", pressed);
    std::fflush(stdout);
    return 0;
}

std::shared_ptr<EventDispatcher> SdlDesktopServices::showMessageBox(const std::string& title,
                                                                    const std::string& message,
                                                                    const std::vector<std::string>& buttons,
                                                                    std::string* error) {
    const std::vector<std::string> labels = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
    // The box does not break lines itself.
    const std::string wrapped = wrap(message, kBoxLineWidth);
    // SDL's box waits for the player inside the calling thread, and shares
    // the window's X connection when it runs in the game's own process: it is
    // shown by a fresh run of this program, so that the game goes on drawing,
    // answering signals and ending while the box is open.
    std::vector<std::string> args{"gnawbright", kHelperOption, title, wrapped};
    // All arguments must be in place before their pointers are collected below, because a growing
    // vector would move the strings.
    args.insert(args.end(), labels.begin(), labels.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    // Close-on-exec keeps both ends out of other programs started meanwhile; a stray copy of the
    // write end would hold back the end of file that pollBoxes waits for. The copy made onto
    // standard output does not carry the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        if (error) *error = std::string("no message box: ") + std::strerror(errno);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A group of its own, so that ending the game ends the box and any
    // process SDL starts for it; the quit signals end it, as by default.
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (int sig : Signals::quitSignals()) sigaddset(&defaults, sig);
    // An ignored signal stays ignored across exec, so SIGPIPE, which catchQuit ignores, is reset
    // for the helper too.
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    // Group 0 means a new group numbered like the helper's own pid, which lets closeMessageBoxes
    // signal it as -pid.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    // The error comes back as the return value, not in errno. /proc/self/exe finds the running
    // program whatever the working directory or PATH.
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed next; while it stayed open, reading would never reach end
    // of file.
    posix_spawnattr_destroy(&attr);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        if (error) *error = std::string("no message box: ") + std::strerror(spawned);
        return nullptr;
    }
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    auto reply = std::make_shared<EventDispatcher>();
    // The last button's index is kept as the answer for a box that fails, matching the Escape
    // button in the helper.
    boxes_.push_back({pid, fds[0], {}, reply, title, message, static_cast<int>(labels.size()) - 1});
    // pollBoxes posts itself again while a box is open, so a box that joins others needs no start
    // of its own.
    if (boxes_.size() == 1) post([this] { pollBoxes(); });
    return reply;
}

// Makes one pass over the open boxes and never waits for an answer. Text may arrive in pieces, so
// it gathers in said until read returns 0, which means the helper has closed its output.
void SdlDesktopServices::pollBoxes() {
    for (size_t i = 0; i < boxes_.size();) {
        OpenBox& box = boxes_[i];
        char chunk[512];
        ssize_t n = 0;
        while ((n = ::read(box.fd, chunk, sizeof chunk)) > 0) box.said.append(chunk, static_cast<size_t>(n));
        // Nothing more to read for now; the box stays in the list for the next pass.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            ++i;
            continue;
        }
        // The helper is done: its answer is in, or it ended without one.
        ::close(box.fd);
        int status = 0;
        // Collects the ended helper so that it does not remain as a zombie; the wait is repeated
        // if a signal interrupts it.
        while (::waitpid(box.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Moved out and erased before answering, because a listener may open another box and
        // change boxes_. The index stays put, as the next box has slid into this place.
        OpenBox done = std::move(box);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
        answer(done);
    }
    if (!boxes_.empty())
        post([this] { pollBoxes(); });
    else if (exitWhenBoxesClose_)
        requestExit();
}

void SdlDesktopServices::answer(const OpenBox& box) {
    int pressed = box.escapeIndex;
    // Prefix test: "pressed 2" gives 2, read from after the 8 characters of "pressed ".
    if (box.said.rfind("pressed ", 0) == 0) {
        pressed = std::atoi(box.said.c_str() + 8);
    } else {
        // No box could be shown (no display, no font for it): say it in the
        // game's own window, and answer when the player closes that.
        std::string why = box.said.rfind("no ", 0) == 0 ? box.said.substr(3) : "the box ended without an answer";
        while (!why.empty() && why.back() == '\n') why.pop_back();
        std::fprintf(stderr, "gnawbright: no message box: %s\n", why.c_str());
        if (noticeInWindow) {
            ++notices_;
            // The callback can run after this box is gone, so it takes its own copies of the reply
            // and index.
            std::weak_ptr<EventDispatcher> weak = box.reply;
            const int index = box.escapeIndex;
            noticeInWindow(box.title, box.message, [this, weak, index] {
                --notices_;
                if (auto r = weak.lock()) r->dispatchEvent(MessageBoxEvent(index));
                // The last notice to close releases an exit held back by requestExit, after
                // listeners have had their event.
                if (exitWhenBoxesClose_ && boxes_.empty() && notices_ == 0) requestExit();
            });
            return;
        }
    }
    if (auto r = box.reply.lock()) r->dispatchEvent(MessageBoxEvent(pressed));
}

// Ends each helper together with its process group and collects it. No event is sent for these
// boxes, so their listeners hear nothing.
void SdlDesktopServices::closeMessageBoxes() {
    for (OpenBox& box : boxes_) {
        ::kill(-box.pid, SIGKILL);
        ::close(box.fd);
        while (::waitpid(box.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    boxes_.clear();
}

SdlDesktopServices::~SdlDesktopServices() { closeMessageBoxes(); }

bool SdlDesktopServices::openLink(const std::string& url, std::string* error) {
    if (!isOutsideLink(url, error)) return false;
    // SDL starts xdg-open with the link as its one argument, without a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        if (error) *error = "link \"" + url + "\" could not be opened: " + SDL_GetError();
        return false;
    }
    return true;
}

// Skips the isOutsideLink test of openLink, which would refuse any mailto link.
bool SdlDesktopServices::openMailLink(const std::string& link, std::string* error) {
    if (SDL_OpenURL(link.c_str()) != 0) {
        if (error) *error = "the mail program could not be opened: " + std::string(SDL_GetError());
        return false;
    }
    return true;
}

std::vector<NetworkInterface> SdlDesktopServices::networkInterfaces() { return readNetworkInterfaces(); }

// getifaddrs lists one entry per address, so entries are merged by name: a card with a hardware,
// an IPv4 and an IPv6 entry becomes one interface with two addresses. A failed call gives an empty
// list.
std::vector<NetworkInterface> SdlDesktopServices::readNetworkInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& n) { return n.name == a->ifa_name; });
        if (it == out.end()) {
            out.push_back({});
            // push_back may have moved the elements, so the iterator is taken anew.
            it = out.end() - 1;
            it->name = it->displayName = a->ifa_name;
            // The kernel gives a wireless device a "wireless" (or "phy80211") entry.
            std::error_code ec;
            const std::filesystem::path sys = std::filesystem::path("/sys/class/net") / it->name;
            it->wireless = std::filesystem::exists(sys / "wireless", ec) ||
                           std::filesystem::exists(sys / "phy80211", ec);
        }
        it->active = it->active || ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING));
        // An entry without an address has still made the interface known and updated its state.
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        if (family == AF_PACKET) {
            it->hardwareAddress = hardwareText(reinterpret_cast<const sockaddr_ll*>(a->ifa_addr));
        } else if (family == AF_INET || family == AF_INET6) {
            InterfaceAddress address;
            address.address = addressText(a->ifa_addr);
            address.prefixLength = prefixLength(a->ifa_netmask);
            address.ipVersion = family == AF_INET ? "IPV4" : "IPV6";
            // The broadcast field shares its storage with the peer address of point-to-point
            // links, so it is read only when the flag says which one it holds.
            if (family == AF_INET && (a->ifa_flags & IFF_BROADCAST)) address.broadcast = addressText(a->ifa_broadaddr);
            it->addresses.push_back(address);
        }
    }
    freeifaddrs(list);
    return out;
}

// Ends through the window's event loop when SDL's events are running, so the usual closing steps
// take place, and otherwise leaves the process directly with the status.
void SdlDesktopServices::requestExit() {
    // A failure the player is being told of ends the game once the notice
    // is closed; an ordinary exit, a signal or closing the window does not wait.
    if (exitStatus() != 0 && (!boxes_.empty() || notices_ > 0)) {
        exitWhenBoxesClose_ = true;
        return;
    }
    // Cleared so that boxes closing later do not ask for the exit a second time.
    exitWhenBoxesClose_ = false;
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
    // Each cursor is created on first use and then reused, so changing the look often creates
    // nothing new.
    static SDL_Cursor* arrow = nullptr;
    static SDL_Cursor* hand = nullptr;
    SDL_Cursor*& shown = look == Cursor::Hand ? hand : arrow;
    if (!shown) shown = SDL_CreateSystemCursor(look == Cursor::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    // If the cursor could not be created, the pointer keeps its present look and the next call
    // tries again.
    if (shown) SDL_SetCursor(shown);
}

} // namespace rt
