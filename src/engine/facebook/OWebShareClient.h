#pragma once
// The desktop's social-sharing client: a share opens the service's web share
// page in the browser (https, every value URL-encoded; no shell is involved),
// and an e-mail opens the mail program.
//
// There is no sign-in on the desktop: the browser session on the web page is
// the player's own affair, so the client counts the player as signed in and
// a share goes straight to its page. Once the page has been handed to the
// browser nothing more is heard of it (the sharing variant's release timer
// ends its lock); a page that cannot be opened answers "dialog failed" on the
// next frame.
#include <string>
#include <string_view>

#include "engine/facebook/OSocialClient.h"

class OWebShareClient : public OSocialClient {
 public:
  static inline const std::string facebookSharePage = "https://www.facebook.com/sharer/sharer.php";
  static inline const std::string tweetPage = "https://twitter.com/intent/tweet";

  // Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
  static std::string urlEncode(std::string_view text);
  static std::string facebookShareUrl(const std::string& link, const std::string& quote);
  static std::string tweetUrl(const std::string& message);

  void facebookInit(const std::string& applicationId, const std::string& urlSchemeSuffix) override {}
  bool isFacebookSignedIn() override { return true; }
  // Nothing to sign in to: answers "signed in" on the next frame.
  void facebookSignIn(const std::string& permissions) override;
  void facebookShareDialog(const std::string& name, const std::string& description, const std::string& link,
                           const std::string& picture, const rt::Value& actions) override;
  // The picture is not carried by the web page.
  void tweet(const std::string& message, const std::string& picture = "") override;
  // The desktop's mail program with a new message of the subject and body
  // (see rt::DesktopServices::composeMail). The recipients are left for the
  // player to fill in, the body goes as plain text and no picture is attached.
  void emailComposer(const std::string& subject, const std::string& recipients, const std::string& body, bool html,
                     const std::string& picture = "") override;
  // The desktop has no share sheet: the mail program's new message stands in for it.
  void shareSheet(const std::string& subject, const std::string& body, const std::string& title) override;

 private:
  void open(const std::string& url, const char* failedKind);
  void answerLater(const char* kind);
};
