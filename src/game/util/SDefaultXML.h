#pragma once
// Built-in replacements for content files that fail to load: pairs of a path
// ending and an XML text. The game ships none, so every lookup misses.
#include <optional>
#include <string>

#include "runtime/io/Xml.h"

class SDefaultXML {
 public:
  // The replacement whose path ending ends `path`, parsed; nullopt when none.
  static std::optional<rt::XmlDocument> getXMLFile(const std::string& path);
};
