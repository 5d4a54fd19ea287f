/*
 * Turns the moves recorded in a level's XML into pointer drags. SolutionDrags loads the pack and
 * picks the level, StoredSteps lists the moves in document order, and DragsOf joins them to the
 * mice's starting cells.
 */
#include "Solutions.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "runtime/io/AssetFiles.h"

std::vector<MouseStep> StoredSteps(const rt::XmlNode& level) {
  std::vector<MouseStep> steps;
  for (const rt::XmlNode& m : level.child("record").children("moveTo"))
    steps.push_back({std::stoi(m.attributeOr("snakeId", "0")), std::stoi(m.attributeOr("toX", "0")),
                     std::stoi(m.attributeOr("toY", "0"))});
  return steps;
}

std::vector<MouseDrag> DragsOf(const rt::XmlNode& level, const std::vector<MouseStep>& steps) {
  std::vector<std::pair<int, int>> heads;
  std::stringstream mice(level.child("pos").attributeOr("value", ""));
  for (std::string mouse; std::getline(mice, mouse, '&');) {
    int row = 0, col = 0;
    std::sscanf(mouse.c_str(), "%d,%d", &row, &col);
    heads.push_back({row, col});
  }
  std::vector<MouseDrag> drags;
  int last = -1;
  for (const MouseStep& s : steps) {
    // A mouse taken up again starts where it was left: steps of mice 0, 0, 1, 0 give three drags,
    // the last from mouse 0's second cell. An index beyond the level's mice throws.
    if (s.mouse != last) drags.push_back({{heads.at(s.mouse)}});
    drags.back().cells.push_back({s.row, s.col});
    heads.at(s.mouse) = {s.row, s.col};
    last = s.mouse;
  }
  return drags;
}

std::vector<MouseDrag> SolutionDrags(const std::string& packFile, int levelIndex) {
  std::ifstream in(rt::AssetFiles::instance().root() / "global" / "packs" / packFile);
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = rt::XmlDocument::parse(text.str());
  const auto level = doc.root().children("level").at(levelIndex);
  return DragsOf(level, StoredSteps(level));
}
