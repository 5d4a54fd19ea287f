// The level tool's neighbour answers, asked through its replay as the level
// generator asks them, against the game's own neighbour rule.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/rules/BoardRules.h"

namespace {

namespace fs = std::filesystem;
using RC = BoardRules::RC;
using Grid = BoardRules::Grid;

// The tool is built beside the test program.
fs::path levelTool() { return fs::read_symlink("/proc/self/exe").parent_path() / "gnawbright-levels"; }

struct Answer {
  std::vector<std::string> lines;
  int status = -1;
};

// `gnawbright-levels replay` with `requests` on standard input, one a line.
Answer replay(const std::vector<std::string>& requests) {
  const fs::path input = fs::temp_directory_path() / ("gnaw-levels-tool-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(input);
    for (const std::string& r : requests) out << r << "\n";
  }
  Answer answer;
  std::string command = "'";
  command.append(levelTool().string()).append("' replay < '").append(input.string()).append("'");
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe) {
    std::string line;
    for (int ch; (ch = std::fgetc(pipe)) != EOF;) {
      if (ch != '\n') {
        line += static_cast<char>(ch);
      } else {
        answer.lines.push_back(line);
        line.clear();
      }
    }
    const int rc = ::pclose(pipe);
    answer.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  fs::remove(input);
  return answer;
}

std::string request(const std::string& type, const std::string& size, const std::string& cell) {
  return "<neighbours><type value=\"" + type + "\"/>" + size + "<cell value=\"" + cell + "\"/></neighbours>";
}

std::string sized(int cols, int rows) {
  return "<fsizeX value=\"" + std::to_string(cols) + "\"/><fsizeY value=\"" + std::to_string(rows) + "\"/>";
}

std::string cellJson(RC c) {
  std::string out = "[";
  return out.append(std::to_string(c.row)).append(", ").append(std::to_string(c.col)).append("]");
}

TEST(LevelsToolTest, NeighboursAreTheGamesCandidatesOnTheBoardInItsOrder) {
  ASSERT_TRUE(fs::exists(levelTool())) << levelTool();
  struct Case {
    Grid grid;
    int cols, rows;
    RC cell;
  } cases[] = {
      {Grid::Square, 4, 3, {1, 2}},  // inside: all four
      {Grid::Square, 4, 3, {0, 0}},  // a corner
      {Grid::Square, 4, 3, {2, 3}},  // the opposite corner
      {Grid::Hex, 5, 4, {1, 2}},     // even column, inside: all six
      {Grid::Hex, 5, 4, {2, 3}},     // odd column, inside: all six, the lower ones differ
      {Grid::Hex, 5, 4, {0, 0}},     // even column on the top row: both upper neighbours off
      {Grid::Hex, 5, 4, {3, 1}},     // odd column on the bottom row: both lower neighbours off
      {Grid::Hex, 5, 4, {0, 4}},     // the last column, on the top row
  };
  std::vector<std::string> requests, wanted;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    requests.push_back(request(k.grid == Grid::Hex ? "hex" : "sq", sized(k.cols, k.rows),
                               std::to_string(k.cell.row) + "," + std::to_string(k.cell.col)));
    RC all[6];
    const int n = BoardRules::neighbourCandidates(k.grid, k.cell.row, k.cell.col, all);
    std::string cells;
    for (int j = 0; j < n; ++j)
      if (all[j].row >= 0 && all[j].row < k.rows && all[j].col >= 0 && all[j].col < k.cols)
        cells += (cells.empty() ? "" : ", ") + cellJson(all[j]);
    wanted.push_back("{\"level\": " + std::to_string(i) + ", \"cell\": " + cellJson(k.cell) + ", \"neighbours\": [" +
                     cells + "]}");
  }
  const Answer got = replay(requests);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.lines, wanted);
}

TEST(LevelsToolTest, NeighbourRequestsNeedAPlayableBoardAndACellOnIt) {
  ASSERT_TRUE(fs::exists(levelTool())) << levelTool();
  const Answer got = replay({
      request("sq", "<fsize value=\"3\"/>", "2,2"),  // a square board by its side, as in a level
      request("tri", sized(4, 4), "1,1"),
      request("hex", sized(16, 4), "1,1"),
      request("sq", sized(4, 3), "3,0"),
      request("hex", sized(4, 3), "2"),
      "<neighbours><type value=\"sq\"/><fsize value=\"3\"/></neighbours>",
  });
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.lines,
            (std::vector<std::string>{
                "{\"level\": 0, \"cell\": [2, 2], \"neighbours\": [[1, 2], [2, 1]]}",
                "{\"level\": 1, \"status\": \"invalid\", \"errors\": [\"unknown type \\\"tri\\\" (expected \\\"sq\\\" "
                "or \\\"hex\\\")\"]}",
                "{\"level\": 2, \"status\": \"invalid\", \"errors\": [\"board size 16 x 4 (columns x rows) is not "
                "playable: 1 to 15 of each\"]}",
                "{\"level\": 3, \"status\": \"invalid\", \"errors\": [\"cell (3,0) is off the board\"]}",
                "{\"level\": 4, \"status\": \"invalid\", \"errors\": [\"cell \\\"2\\\" is not a row and a column\"]}",
                "{\"level\": 5, \"status\": \"invalid\", \"errors\": [\"cell \\\"\\\" is not a row and a column\"]}",
            }));
}

}  // namespace
