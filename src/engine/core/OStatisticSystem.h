#pragma once
// The analytics facade: static operations over one analytics client. Until
// the service set-up has given it a client, every operation does nothing.
#include <memory>
#include <string>

#include "runtime/core/Value.h"

class OStatisticSystem {
 public:
  // What the facade needs of an analytics client.
  class Client {
   public:
    virtual ~Client() = default;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    // `parameters`: a record of named text or number values (may be null).
    virtual void logEvent(const std::string& name, const rt::Value& parameters) = 0;
  };

  // Engine-internal (dunmarsh_internal): the service set-up hands over the
  // client; null makes the facade do nothing again.
  static void setClient(std::shared_ptr<Client> client);
  static bool isInit();

  // Engine-internal (dunmarsh_internal): the application shell ends the
  // session at every deactivation and starts one at every activation.
  static void pauseSession();
  static void resumeSession();

  // Hands the event to the client; reports no failure.
  static void customEvent(const std::string& name, const rt::Value& parameters = nullptr);
};
