#pragma once
// The record of one Facebook post: named text fields (type "link", name,
// description, link, and optionally picture, icon, caption, message), one
// list of actions and one of properties.
//
//   FacebookPost post("Check out Gnawbright", "I gained 3 stars ...", storeLink);
//   post.setCaption("Gnawbright");
//   post.addAction("Free Install", storeLink);
//   rt::Value record = post.getObject();   // what the share dialog is given
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Value.h"

class FacebookPost {
 public:
  FacebookPost(const std::string& subject, const std::string& body, const std::string& link);

  void setPicture(const std::string& address) { set("picture", address); }
  void setIcon(const std::string& address) { set("icon", address); }
  void setCaption(const std::string& caption) { set("caption", caption); }
  void setUserMessage(const std::string& message) { set("message", message); }
  void addAction(const std::string& name, const std::string& link);
  void addProperty(const std::string& name, const std::string& text, const std::string& link);

  // Every named field that is set, "actions": {"actions": [{name, link}...]}
  // and "properties": the list of {name, text, href} written as JSON text.
  rt::Value getObject() const;
  // The named field, empty when not set.
  std::string field(const std::string& name) const;

 private:
  void set(const std::string& name, const std::string& value);
  std::vector<std::pair<std::string, std::string>> fields_;
  std::vector<std::pair<std::string, std::string>> actions_;
  struct Property {
    std::string name, text, href;
  };
  std::vector<Property> properties_;
};
