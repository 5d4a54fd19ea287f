/*
 * Turns share requests into web page addresses or mail messages and hands them to the desktop
 * services. Facebook and tweet requests meet in open(), which reports only a failure, and answers
 * are posted to the frame loop so that a caller has returned before its listeners run.
 */
#include "engine/facebook/OWebShareClient.h"

#include <memory>

#include "engine/facebook/OSocialEvent.h"
#include "engine/utils/OTrace.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/platform/DesktopServices.h"

std::string OWebShareClient::urlEncode(std::string_view text) { return rt::DesktopServices::percentEncode(text); }

std::string OWebShareClient::facebookShareUrl(const std::string& link, const std::string& quote) {
  // With the link "a b" and the quote "c&d" the query is "?u=a%20b&quote=c%26d"; unencoded, the
  // "&" would start another parameter.
  std::string url = facebookSharePage + "?u=" + urlEncode(link);
  if (!quote.empty()) url += "&quote=" + urlEncode(quote);
  return url;
}

std::string OWebShareClient::tweetUrl(const std::string& message) { return tweetPage + "?text=" + urlEncode(message); }

void OWebShareClient::facebookSignIn(const std::string&) { answerLater(OSocialEvent::FB_SIGNED_IN); }

void OWebShareClient::facebookShareDialog(const std::string&, const std::string& description, const std::string& link,
                                          const std::string&, const rt::Value&) {
  // The description travels as the quote; name, picture and actions are dropped.
  open(facebookShareUrl(link, description), OSocialEvent::FB_DIALOG_FAILED);
}

void OWebShareClient::tweet(const std::string& message, const std::string&) {
  open(tweetUrl(message), OSocialEvent::TW_DIALOG_FAILED);
}

void OWebShareClient::emailComposer(const std::string& subject, const std::string&, const std::string& body, bool,
                                    const std::string&) {
  std::string error;
  if (!rt::DesktopServices::current().composeMail(subject, body, &error)) OTrace::write("OWebShareClient: " + error);
}

void OWebShareClient::shareSheet(const std::string& subject, const std::string& body, const std::string&) {
  emailComposer(subject, "", body, false);
}

void OWebShareClient::open(const std::string& url, const char* failedKind) {
  std::string error;
  if (rt::DesktopServices::current().openLink(url, &error)) return;
  OTrace::write("OWebShareClient: " + error);
  answerLater(failedKind);
}

void OWebShareClient::answerLater(const char* kind) {
  // Held weakly, so a client replaced before the post runs is not kept alive for it. Only the
  // pointer of kind is stored, so it must be a constant that lasts, as those of OSocialEvent do.
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  rt::post([self, kind] {
    if (auto client = self.lock()) client->dispatchEvent(OSocialEvent(kind));
  });
}
