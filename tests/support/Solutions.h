#pragma once
// Levels' mouse moves as the drags a player makes: a drag starts at a
// mouse's head and runs through each cell it steps onto; consecutive steps
// of one mouse are one drag.
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/Xml.h"

// One step of a mouse onto a board cell.
struct MouseStep {
  int mouse;
  int row, col;
};

// One drag: the head's cell, then each cell stepped onto, as (row, column).
struct MouseDrag {
  std::vector<std::pair<int, int>> cells;
};

// The level's stored solution.
std::vector<MouseStep> StoredSteps(const rt::XmlNode& level);
// The steps as drags from where the level's mice start.
std::vector<MouseDrag> DragsOf(const rt::XmlNode& level, const std::vector<MouseStep>& steps);
// The stored solution of level `levelIndex` of a pack file in the content
// folder in use.
std::vector<MouseDrag> SolutionDrags(const std::string& packFile, int levelIndex);
