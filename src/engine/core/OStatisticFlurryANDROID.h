#pragma once
// The analytics backend that the game runs with: the event logic of
// OStatisticFlurry handed to the analytics client. The client is one shared
// object, made on first use; on the desktop it is the local stand-in that
// appends every event to a log file in the storage directory
// (OStatisticLogClient). Every client call is guarded: what it throws is
// written to the trace as "Error: " and the message, and the call is lost.
//
// The session starts when the backend is made, stops at every deactivation
// and starts again, with the same key, at every activation.
#include <memory>
#include <string>

#include "engine/core/OStatisticFlurry.h"

class OStatisticFlurryANDROID : public OStatisticFlurry {
 public:
  OStatisticFlurryANDROID(OGame* game, std::string applicationKey);

  // The shared client: made on first use (the log-file stand-in) unless one
  // was set; setting null leaves no client, and every call then does nothing.
  static std::shared_ptr<Client> sharedClient();
  static void setSharedClient(std::shared_ptr<Client> client);
  // Back to making the stand-in on first use.
  static void resetSharedClient();

  // Forwarded, guarded, to the client; a timed event goes by its name only.
  void logError(const std::string& errorId, const std::string& message) override;
  void setAppVersion(const std::string& version) override;
  void setUserId(const std::string& id) override;
  void startTimedEvent(const std::string& name, const rt::Value& parameters = nullptr) override;
  void endTimedEvent(const std::string& name, const rt::Value& parameters = nullptr) override;
  // The client takes none of these from the game: they do nothing.
  void dispose() override {}
  void setLocation(double, double, double, double) override {}
  void setUserAge(int) override {}
  void setUserGender(const std::string&) override {}

 protected:
  void startSession(const std::string& applicationKey) override;
  void logEvent(const std::string& name, const rt::Value& parameters = nullptr) override;
  void onPauseSession() override;
  void onResumeSession() override;
};
