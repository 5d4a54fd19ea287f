/*
 * Runs the desktop side of two extensions, chosen by an id that is fixed when a context is
 * created. A call is matched on the id and the call name together. The interface query answers in
 * its return value, while a message box returns null at once and answers later through a status
 * event. Until that answer comes, the box stays in waiting_, and the list also decides whether a
 * late answer still counts.
 */
#include "engine/extension/ExtensionContext.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/extension/StatusEvent.h"
#include "runtime/platform/DesktopServices.h"
#include "runtime/platform/MessageBoxEvent.h"

namespace {
// The close label always comes first, so its index is 0 and the others count from 1. Empty pieces
// are skipped: "Yes,,No" with an empty close label gives "OK", "Yes", "No".
std::vector<std::string> labels(const std::string& close, const std::string& others) {
  std::vector<std::string> out{close.empty() ? "OK" : close};  // a box needs a button to close it
  size_t start = 0;
  while (start < others.size()) {
    size_t comma = others.find(',', start);
    if (comma == std::string::npos) comma = others.size();
    if (comma > start) out.push_back(others.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}
}  // namespace

ExtensionContext::ExtensionContext(std::string id, std::string type) : id_(std::move(id)), type_(std::move(type)) {}

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionId,
                                                                           const std::string& contextType) {
  if (extensionId != kNativeAlert && extensionId != kNetworkInfo)
    throw std::runtime_error("no native extension " + extensionId);
  // The constructor is private, so std::make_shared cannot reach it and the object is built with
  // new here.
  return std::shared_ptr<ExtensionContext>(new ExtensionContext(extensionId, contextType));
}

rt::Value ExtensionContext::call(const std::string& name, const std::vector<rt::Value>& arguments) {
  if (id_ == kNativeAlert && name == "showAlertWithTitleAndMessage") return showAlert(arguments);
  if (id_ == kNetworkInfo && name == "getInterfaces") return interfaces();
  throw std::runtime_error(id_ + " has no call " + name);
}

// A box that still closes after this finds itself missing from waiting_ and sends no status. The
// context itself stays usable for further calls.
void ExtensionContext::dispose() { waiting_.clear(); }

rt::Value ExtensionContext::showAlert(const std::vector<rt::Value>& arguments) {
  if (arguments.size() < 6) throw std::runtime_error("showAlertWithTitleAndMessage takes six arguments");
  rt::DesktopServices& desktop = rt::DesktopServices::current();
  std::string error;
  auto box = desktop.showMessageBox(arguments[0].toString(), arguments[1].toString(),
                                    labels(arguments[2].toString(), arguments[3].toString()), &error);
  if (!box) throw std::runtime_error(error.empty() ? "no message box" : error);
  waiting_.push_back(box);
  // The listener holds the context weakly and the box by bare pointer, so that the box's own
  // listener keeps neither of them alive. The bare pointer is only compared, never followed.
  std::weak_ptr<ExtensionContext> self = std::static_pointer_cast<ExtensionContext>(shared_from_this());
  rt::EventDispatcher* raw = box.get();
  box->addEventListener(rt::MessageBoxEvent::CLOSE, [self, raw](rt::Event& e) {
    auto context = self.lock();
    if (!context) return;
    auto& waiting = context->waiting_;
    auto it = std::find_if(waiting.begin(), waiting.end(), [raw](const auto& b) { return b.get() == raw; });
    if (it == waiting.end()) return;                  // disposed meanwhile
    std::shared_ptr<rt::EventDispatcher> keep = *it;  // the box lives until its listener returns
    waiting.erase(it);
    auto* reply = dynamic_cast<rt::MessageBoxEvent*>(&e);
    // -1 stands for an event that is not a message box answer.
    int index = reply ? reply->index : -1;
    // NativeAlert subtracts this one again under the same test, so the two must change together.
    // Button 1 travels as "2" and a close without a button as "0".
    if (rt::DesktopServices::current().systemInfo().os.find("Win") != std::string::npos) ++index;
    // Sent last, when the box is already off the list, so a listener may open another box or
    // dispose of the context. The local shared pointer keeps the context alive meanwhile.
    context->dispatchEvent(StatusEvent("ALERT_CLOSED", std::to_string(index)));
  });
  return nullptr;
}

// The record keys are the ones AirNetworkInfo::findInterfaces reads, so a renamed key must change
// there too. An interface without addresses still gets an empty array.
rt::Value ExtensionContext::interfaces() const {
  rt::Array list = rt::makeArray();
  for (const rt::NetworkInterface& i : rt::DesktopServices::current().networkInterfaces()) {
    rt::Array addresses = rt::makeArray();
    for (const rt::InterfaceAddress& a : i.addresses)
      addresses->push(rt::makeRecord({{"address", a.address},
                                      {"broadcast", a.broadcast},
                                      {"prefixLength", a.prefixLength},
                                      {"ipVersion", a.ipVersion}}));
    list->push(rt::makeRecord({{"name", i.name},
                               {"displayName", i.displayName},
                               {"mtu", i.mtu},
                               {"active", i.active},
                               {"hardwareAddress", i.hardwareAddress},
                               {"addresses", addresses}}));
  }
  return list;
}
