// gnawbright-levels: checks and solves pack files with the game's own rules.
//
//   gnawbright-levels check FILE...
//     One JSON object per level: validity, the problems found, and whether the
//     stored solution, replayed as the solution demo plays it, wins, with its
//     moves counted as the demo counts them. Exit status 1 when any level is
//     invalid, any stored solution does not win or a file cannot be read.
//
//   gnawbright-levels solve FILE [--level N] [--max-states N]
//     One JSON object per level with the fewest moves (runs of one mouse),
//     the fewest head steps, the positions stored and a solution of the fewest
//     moves. A search that spends its budget prints "status": "unknown"; a
//     level without any solution "status": "unsolvable". Exit status 1 when a
//     file cannot be read or a level is invalid.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/OJson.h"
#include "game/board/BoardPlay.h"
#include "game/board/LevelCheck.h"
#include "game/board/LevelSolver.h"
#include "game/board/Slevel.h"
#include "runtime/io/Xml.h"

namespace {

std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + OJson::quote(items[i]);
  return out + "]";
}

// The levels of a pack file, each completed with the pack's food list when it
// has none of its own, as the game does when it registers a pack.
bool loadPack(const std::string& file, std::vector<rt::XmlNode>& levels, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the file";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string bytes = buffer.str();
  auto doc = rt::XmlDocument::tryParse(bytes, &error);
  if (!doc) return false;
  rt::XmlNode pack = doc->root();
  if (pack.localName() != "pack") {
    error = "the root element is <" + pack.name() + ">, not <pack>";
    return false;
  }
  auto food = pack.attribute("indexImage");
  levels = pack.children("level");
  for (rt::XmlNode& level : levels)
    if (food && !level.hasAttribute("indexImage")) level.setAttribute("indexImage", *food);
  return true;
}

void fileError(const std::string& file, const std::string& error) {
  std::cout << "{\"file\": " << OJson::quote(file) << ", \"error\": " << OJson::quote(error) << "}" << std::endl;
}

int check(const std::vector<std::string>& files) {
  bool ok = true;
  for (const std::string& file : files) {
    std::vector<rt::XmlNode> levels;
    std::string error;
    if (!loadPack(file, levels, error)) {
      fileError(file, error);
      ok = false;
      continue;
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
      Slevel level(levels[i]);
      std::vector<std::string> errors;
      auto setup = LevelCheck::makeSetup(level, &errors);
      auto record = level.recordSteps();
      bool wins = false;
      int moves = 0;
      if (setup) {
        BoardPlay play(*setup, record);
        if (play.playLevelRecordHelp()) {
          for (std::size_t s = 0; s < record.size() && !play.demoAtExit; ++s) play.demoStep();
          wins = play.demoAtExit;
          moves = play.getMoves();
        }
      }
      ok = ok && setup && wins;
      std::cout << "{\"file\": " << OJson::quote(file) << ", \"level\": " << i << ", \"type\": " << OJson::quote(level.LevelType())
                << ", \"valid\": " << (setup ? "true" : "false") << ", \"errors\": " << list(errors)
                << ", \"solutionWins\": " << (wins ? "true" : "false") << ", \"solutionMoves\": " << moves
                << ", \"solutionSteps\": " << record.size() << "}" << std::endl;
    }
  }
  return ok ? 0 : 1;
}

int solve(const std::string& file, long only, uint64_t maxStates) {
  std::vector<rt::XmlNode> levels;
  std::string error;
  if (!loadPack(file, levels, error)) {
    fileError(file, error);
    return 1;
  }
  if (only >= static_cast<long>(levels.size())) {
    fileError(file, "no level " + std::to_string(only) + " (the pack has " + std::to_string(levels.size()) + ")");
    return 1;
  }
  bool ok = true;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (only >= 0 && static_cast<long>(i) != only) continue;
    Slevel level(levels[i]);
    std::vector<std::string> errors;
    auto setup = LevelCheck::makeSetup(level, &errors);
    std::cout << "{\"file\": " << OJson::quote(file) << ", \"level\": " << i;
    if (!setup) {
      ok = false;
      std::cout << ", \"status\": \"invalid\", \"errors\": " << list(errors) << "}" << std::endl;
      continue;
    }
    LevelSolver::Result r = LevelSolver::solve(*setup, maxStates);
    switch (r.status) {
      case LevelSolver::Status::Solved: {
        std::cout << ", \"minMoves\": " << r.minMoves << ", \"minSteps\": " << r.minSteps << ", \"states\": " << r.states
                  << ", \"solution\": [";
        for (std::size_t s = 0; s < r.solution.size(); ++s)
          std::cout << (s ? ", " : "") << "[" << r.solution[s].snakeId << ", " << r.solution[s].toX << ", "
                    << r.solution[s].toY << "]";
        std::cout << "]}" << std::endl;
        break;
      }
      case LevelSolver::Status::Unsolvable:
        std::cout << ", \"status\": \"unsolvable\", \"states\": " << r.states << "}" << std::endl;
        break;
      case LevelSolver::Status::Unknown:
        std::cout << ", \"status\": \"unknown\", \"states\": " << r.states << "}" << std::endl;
        break;
      case LevelSolver::Status::Unsupported:
        std::cout << ", \"status\": \"unsupported\", \"errors\": [\"board too large for the solver\"]}" << std::endl;
        break;
    }
  }
  return ok ? 0 : 1;
}

int usage() {
  std::cerr << "usage: gnawbright-levels check FILE...\n"
               "       gnawbright-levels solve FILE [--level N] [--max-states N]\n";
  return 2;
}

bool number(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == 0 && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  if (args[0] == "check") {
    if (args.size() < 2) return usage();
    return check({args.begin() + 1, args.end()});
  }
  if (args[0] == "solve") {
    std::string file;
    long only = -1, budget = 10'000'000;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--level" && i + 1 < args.size()) {
        if (!number(args[++i].c_str(), only)) return usage();
      } else if (args[i] == "--max-states" && i + 1 < args.size()) {
        if (!number(args[++i].c_str(), budget)) return usage();
      } else if (file.empty() && args[i].rfind("--", 0) != 0) {
        file = args[i];
      } else {
        return usage();
      }
    }
    if (file.empty()) return usage();
    return solve(file, only, static_cast<uint64_t>(budget));
  }
  return usage();
}
