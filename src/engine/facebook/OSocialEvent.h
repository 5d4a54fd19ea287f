/*
 * Names the answers a social client can give and groups them by service. The sharing variant walks
 * the two arrays to add and remove its listeners, so a kind reaches a handler there only when its
 * array lists it.
 */
#pragma once
// The events of the social-sharing client; the sharing variant reads only their kind.
#include <array>

#include "runtime/core/Event.h"

class OSocialEvent : public rt::Event {
 public:
  static constexpr const char* FB_DIALOG_CANCELLED = "facebook.dialogCancelled";
  static constexpr const char* FB_DIALOG_FAILED = "facebook.dialogFailed";
  static constexpr const char* FB_DIALOG_FINISHED = "facebook.dialogFinished";
  static constexpr const char* FB_SIGNED_IN = "facebook.signedIn";
  static constexpr const char* FB_SIGNED_OUT = "facebook.signedOut";
  static constexpr const char* FB_SIGN_IN_CANCELLED = "facebook.signInCancelled";
  static constexpr const char* FB_SIGN_IN_FAILED = "facebook.signInFailed";
  static constexpr const char* FB_REQUEST_FAILED = "facebook.requestFailed";
  static constexpr const char* FB_REQUEST_RESPONSE = "facebook.requestResponse";
  static constexpr const char* FB_REQUEST_DIALOG = "facebook.requestDialog";
  static constexpr const char* FB_FEED_DIALOG = "facebook.feedDialog";
  static constexpr const char* FB_SESSION_INVALIDATED = "facebook.sessionInvalidated";
  static constexpr const char* TW_DIALOG_CANCELLED = "twitter.dialogCancelled";
  static constexpr const char* TW_DIALOG_FAILED = "twitter.dialogFailed";
  static constexpr const char* TW_DIALOG_FINISHED = "twitter.dialogFinished";

  // A new Facebook kind needs its constant, its entry here and a higher count. Too many entries do
  // not compile, but too few leave null pointers at the end, which the listener loops would pass
  // on.
  static constexpr std::array<const char*, 12> facebookKinds = {FB_DIALOG_CANCELLED, FB_DIALOG_FAILED,
                                                                FB_DIALOG_FINISHED,  FB_SIGNED_IN,
                                                                FB_SIGNED_OUT,       FB_SIGN_IN_CANCELLED,
                                                                FB_SIGN_IN_FAILED,   FB_REQUEST_FAILED,
                                                                FB_REQUEST_RESPONSE, FB_REQUEST_DIALOG,
                                                                FB_FEED_DIALOG,      FB_SESSION_INVALIDATED};
  // Kept apart because these are bound to a different handler, which releases the lock whatever
  // the kind.
  static constexpr std::array<const char*, 3> twitterKinds = {TW_DIALOG_CANCELLED, TW_DIALOG_FAILED,
                                                              TW_DIALOG_FINISHED};

  // Carries the kind and no further data, so a listener learns that a dialog failed but not why.
  explicit OSocialEvent(const char* kind) : rt::Event(kind) {}
};
