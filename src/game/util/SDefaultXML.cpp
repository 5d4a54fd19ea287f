/*
 * Compares a path with each ending in table order; the first that fits decides the result.
 */
#include "game/util/SDefaultXML.h"

#include <utility>
#include <vector>

namespace {
// (path ending, XML text); empty on purpose.
const std::vector<std::pair<std::string, std::string>> kFallbacks;
}  // namespace

std::optional<rt::XmlDocument> SDefaultXML::getXMLFile(const std::string& path) {
  // The size check comes first, since the subtraction would wrap around for a shorter path.
  for (const auto& [ending, xml] : kFallbacks)
    if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
      return rt::XmlDocument::tryParse(xml);
  return std::nullopt;
}
