/*
 * Collects a post's fields, actions and properties in the order given and builds a fresh record
 * from them on request. Later changes to the post do not reach a record already built.
 */
#include "engine/facebook/FacebookPost.h"

#include "engine/core/OJson.h"

FacebookPost::FacebookPost(const std::string& subject, const std::string& body, const std::string& link) {
  set("type", "link");
  set("name", subject);
  set("description", body);
  set("link", link);
}

// A repeated name replaces the value in place, so each name occurs once and keeps its first
// position.
void FacebookPost::set(const std::string& name, const std::string& value) {
  for (auto& [n, v] : fields_)
    if (n == name) {
      v = value;
      return;
    }
  fields_.emplace_back(name, value);
}

// A field set to empty text looks the same as one never set.
std::string FacebookPost::field(const std::string& name) const {
  for (const auto& [n, v] : fields_)
    if (n == name) return v;
  return {};
}

void FacebookPost::addAction(const std::string& name, const std::string& link) { actions_.emplace_back(name, link); }

void FacebookPost::addProperty(const std::string& name, const std::string& text, const std::string& link) {
  properties_.push_back({name, text, link});
}

rt::Value FacebookPost::getObject() const {
  rt::Record record = rt::makeRecord();
  for (const auto& [n, v] : fields_) record->set(n, v);
  rt::Array actions = rt::makeArray();
  for (const auto& [name, link] : actions_) actions->push(rt::makeRecord({{"name", name}, {"link", link}}));
  record->set("actions", rt::makeRecord({{"actions", actions}}));
  std::string properties = "[";
  for (const Property& p : properties_) {
    // A length above 1 means that an entry already follows the opening bracket, so a comma is due.
    if (properties.size() > 1) properties += ',';
    properties += "{\"name\":" + OJson::quote(p.name) + ",\"text\":" + OJson::quote(p.text) +
                  ",\"href\":" + OJson::quote(p.href) + "}";
  }
  record->set("properties", properties + "]");
  return record;
}
