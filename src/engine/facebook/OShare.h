#pragma once
// The sharing facade: static operations over one variant. The first variant
// given stays for the run; sharing before any was given makes this base
// class the variant, whose shares do nothing.
//
//   OShare::init<OShareAndroid>();
//   OShare::shareByFacebook(Partner::iFacebookAppId, post);
//   OShare::shareByTwitter("I gained 3 stars ...");
#include <memory>
#include <string>

#include "engine/facebook/FacebookPost.h"

class OShare : public std::enable_shared_from_this<OShare> {
 public:
  virtual ~OShare() = default;

  template <class T>
  static void init() {
    if (!slot()) slot() = std::make_shared<T>();
  }
  // `post` null: none.
  static void shareByFacebook(const std::string& applicationId, std::shared_ptr<FacebookPost> post);
  static void shareByTwitter(const std::string& message, const std::string& picture = "");
  static void clear();

  // Forgets the variant, so that the next init chooses again (tests).
  static void release();

 protected:
  virtual void shareByFacebookImpl(const std::string& applicationId, std::shared_ptr<FacebookPost> post) {}
  virtual void shareByTwitterImpl(const std::string& message, const std::string& picture) {}
  virtual void clearImpl() {}

 private:
  static std::shared_ptr<OShare>& slot();
  static OShare& variant();
};
