#pragma once
// What the sharing variant needs of the social-sharing client for Facebook,
// Twitter, e-mail and the system's share sheet. Requests return at once; answers come later as OSocialEvent.
// One client for the run, made on first use; on the desktop it is the web
// stand-in (OWebShareClient). install() puts another factory in place
// (tests), or with an empty one leaves the machine without a client.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"

class OSocialClient : public rt::EventDispatcher {
 public:
  using Factory = std::function<std::shared_ptr<OSocialClient>()>;

  static bool isSupported();
  // The client, made on first use; null when not supported.
  static std::shared_ptr<OSocialClient> shared();
  static void install(Factory factory);
  static void installDefault();

  virtual void facebookInit(const std::string& applicationId, const std::string& urlSchemeSuffix) = 0;
  virtual bool isFacebookSignedIn() = 0;
  virtual void facebookSignIn(const std::string& permissions) = 0;
  // `picture` empty: none. `actions`: the post record's "actions".
  virtual void facebookShareDialog(const std::string& name, const std::string& description, const std::string& link,
                                   const std::string& picture, const rt::Value& actions) = 0;
  virtual void tweet(const std::string& message, const std::string& picture = "") = 0;
  // A new e-mail: subject, recipients ("" none), body, whether the body is
  // HTML, and a picture to attach ("" none).
  virtual void emailComposer(const std::string& subject, const std::string& recipients, const std::string& body,
                             bool html, const std::string& picture = "") = 0;
  // The system's share sheet with the subject and body, under the title.
  virtual void shareSheet(const std::string& subject, const std::string& body, const std::string& title) = 0;
};
