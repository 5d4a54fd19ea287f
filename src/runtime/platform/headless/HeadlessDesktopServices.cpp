/*
 * Records each request in public lists and answers from fields the test sets, so nothing reaches
 * the real desktop. A message box stays in messageBoxes until answer picks the oldest open one and
 * posts its event.
 */
#include "runtime/platform/headless/HeadlessDesktopServices.h"

#include "runtime/core/FrameLoop.h"
#include "runtime/platform/MessageBoxEvent.h"

namespace rt {

std::shared_ptr<EventDispatcher> HeadlessDesktopServices::showMessageBox(const std::string& title,
                                                                         const std::string& message,
                                                                         const std::vector<std::string>& buttons,
                                                                         std::string* error) {
    if (!messageBoxesWork) {
        if (error) *error = "no message box: switched off";
        return nullptr;
    }
    // The record keeps only a weak reference, so the caller must hold the returned dispatcher or
    // the answer goes nowhere.
    auto reply = std::make_shared<EventDispatcher>();
    messageBoxes.push_back({title, message, buttons.empty() ? std::vector<std::string>{"OK"} : buttons, reply});
    return reply;
}

bool HeadlessDesktopServices::answer(int index) {
    for (auto& box : messageBoxes) {
        if (box.answered) continue;
        // Marked before the event is delivered, so two answers in one frame go to two different
        // boxes.
        box.answered = true;
        post([reply = box.reply, index] {
            if (auto r = reply.lock()) r->dispatchEvent(MessageBoxEvent(index));
        });
        return true;
    }
    return false;
}

bool HeadlessDesktopServices::openLink(const std::string& url, std::string* error) {
    if (!isOutsideLink(url, error)) return false;
    openedLinks.push_back(url);
    return true;
}

} // namespace rt
