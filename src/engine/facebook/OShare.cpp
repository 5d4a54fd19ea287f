#include "engine/facebook/OShare.h"

#include <utility>

std::shared_ptr<OShare>& OShare::slot() {
  static std::shared_ptr<OShare> s;
  return s;
}

OShare& OShare::variant() {
  init<OShare>();
  return *slot();
}

void OShare::shareByFacebook(const std::string& applicationId, std::shared_ptr<FacebookPost> post) {
  std::shared_ptr<OShare> keep = variant().shared_from_this();
  keep->shareByFacebookImpl(applicationId, std::move(post));
}

void OShare::shareByTwitter(const std::string& message, const std::string& picture) {
  std::shared_ptr<OShare> keep = variant().shared_from_this();
  keep->shareByTwitterImpl(message, picture);
}

void OShare::clear() {
  if (slot()) slot()->clearImpl();
}

void OShare::release() { slot().reset(); }
