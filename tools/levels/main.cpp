// gnawbright-levels: checks and solves pack files with the game's own rules.
//
//   gnawbright-levels check [--stars STARS] [--max-states N] FILE...
//     One JSON object per level: validity and every problem found (what the
//     game refuses, and a jar of a mouse that does not exist, which the game
//     plays but a designed level must not hold); whether the stored solution,
//     replayed as the solution demo plays it, wins; its moves as the game
//     counts them (the demo's count, which must equal the player's drags of
//     the same runs); its steps; and the fewest moves the solver finds (null
//     when its budget is spent). With --stars, the level's row of that star
//     table, the files being packs 1, 2, ... in the order given: its stars2
//     and stars3, which must hold the stored solution's count and not be
//     below the fewest moves. Exit status 1 when any level shows a problem or
//     a file cannot be read.
//
//   gnawbright-levels solve FILE [--level N] [--max-states N] [--first-mouse M]
//     One JSON object per level with the fewest moves (runs of one mouse),
//     the fewest head steps, the positions stored and a solution of the fewest
//     moves. With --first-mouse, only the fewest moves of the routes that open
//     with mouse M and one such route (no fewest steps). A search that spends its budget prints "status": "unknown"; a
//     level without any solution "status": "unsolvable". Exit status 1 when a
//     file cannot be read or a level is invalid.
//
//   gnawbright-levels replay [FILE [--level N]]
//     Plays steps through the game's step rule: with FILE, each level's
//     stored solution; without, levels read from standard input, one
//     <level> element a line with the steps to play as its <record>, each
//     answered as soon as it is read (so a program can keep one replay open
//     and ask it step by step). One JSON object per level: "start", the
//     position before any step, and "steps", per step its mouse and cell,
//     whether it moved, the bag it pushed and the cheese it ate (-1 for none),
//     whether it entered a jar, and the position after it. A position holds
//     every mouse's cells head first, the bags' cells, the cells of the cheese
//     still there, each mouse's legal targets and whether mouse 0 stands on
//     the exit. The replay of a level stops at its first step that does not
//     move.
//     A line may also hold a <neighbours> element: a board's <type> and size
//     (<fsize>, or <fsizeX> and <fsizeY>, as in a level) and a <cell> "row,col"
//     on it. Its answer, "neighbours", is the cells next to that cell that lie
//     on the board, in the order the game tries a head's steps.
//     Every answer from standard input carries its line's number, from 0, as
//     "level". Exit status 1 when a file or a line cannot be read or a level
//     or a request is invalid.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/OJson.h"
#include "game/rules/BoardPlay.h"
#include "game/rules/LevelCheck.h"
#include "game/rules/LevelSolver.h"
#include "game/board/Slevel.h"
#include "runtime/io/Xml.h"

namespace {

std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + OJson::quote(items[i]);
  return out + "]";
}

// The XML document of a file, or nullopt with the reason in `error`.
std::optional<rt::XmlDocument> readXml(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the file";
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return rt::XmlDocument::tryParse(buffer.str(), &error);
}

// The levels of a pack file, each completed with the pack's food list when it
// has none of its own, as the game does when it registers a pack.
bool loadPack(const std::string& file, std::vector<rt::XmlNode>& levels, std::string& error) {
  auto doc = readXml(file, error);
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

// The levels of a pack file that is to hold level `only` (-1: any); false,
// the fault reported, when it cannot be read or has no such level.
bool loadPackFor(const std::string& file, long only, std::vector<rt::XmlNode>& levels) {
  std::string error;
  if (!loadPack(file, levels, error)) {
    fileError(file, error);
    return false;
  }
  if (only >= static_cast<long>(levels.size())) {
    fileError(file, "no level " + std::to_string(only) + " (the pack has " + std::to_string(levels.size()) + ")");
    return false;
  }
  return true;
}

struct StarRow {
  int stars2 = 0;
  int stars3 = 0;
};

// The star table's `full` rows by (pack, level), both from 1; the first row
// of a level counts, as in the game.
bool loadStars(const std::string& file, std::map<std::pair<int, int>, StarRow>& rows, std::string& error) {
  auto doc = readXml(file, error);
  if (!doc) return false;
  for (const rt::XmlNode& row : doc->root().child("full").children("level")) {
    auto key = std::make_pair(Slevel::toInt(row.attributeOr("pack", "")), Slevel::toInt(row.attributeOr("level", "")));
    rows.emplace(key,
                 StarRow{Slevel::toInt(row.attributeOr("stars2", "")), Slevel::toInt(row.attributeOr("stars3", ""))});
  }
  return true;
}

// The stored solution as a player would drag it, one drag per run of steps of
// one mouse: the player's count, or -1 when it does not win that way.
int playerMoves(const BoardRules::Setup& setup, const std::vector<BoardRules::RecordStep>& record) {
  BoardPlay play(setup);
  for (std::size_t s = 0; s < record.size() && !play.isEndGame();) {
    const int mouse = record[s].snakeId;
    play.onSnakeClick(mouse);
    for (; s < record.size() && record[s].snakeId == mouse && !play.isEndGame(); ++s)
      play.onOver({record[s].toX, record[s].toY});
    play.onUp();
  }
  return play.isEndGame() ? play.getMoves() : -1;
}

std::string orNull(int v) { return v < 0 ? "null" : std::to_string(v); }

int check(const std::vector<std::string>& files, const std::string& starsFile, uint64_t maxStates) {
  bool ok = true;
  std::map<std::pair<int, int>, StarRow> stars;
  if (!starsFile.empty()) {
    std::string error;
    if (!loadStars(starsFile, stars, error)) {
      fileError(starsFile, error);
      return 1;
    }
  }
  for (std::size_t f = 0; f < files.size(); ++f) {
    const std::string& file = files[f];
    std::vector<rt::XmlNode> levels;
    std::string error;
    if (!loadPack(file, levels, error)) {
      fileError(file, error);
      ok = false;
      continue;
    }
    // The game would show such a pack as a tile that opens onto nothing.
    if (levels.empty()) {
      fileError(file, "the pack holds no level");
      ok = false;
      continue;
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
      Slevel level(levels[i]);
      std::vector<std::string> errors;
      auto setup = LevelCheck::makeSetup(level, &errors);
      const std::vector<std::string> faults = LevelCheck::designFaults(level);
      errors.insert(errors.end(), faults.begin(), faults.end());
      const bool valid = errors.empty();
      auto record = level.recordSteps();
      bool wins = false;
      int moves = 0, minMoves = -1;
      if (setup) {
        BoardPlay play(*setup, record);
        if (play.playLevelRecordHelp()) {
          for (std::size_t s = 0; s < record.size() && !play.isDemoAtExit(); ++s) play.demoStep();
          wins = play.isDemoAtExit();
          moves = play.getMoves();
        }
        const int dragged = wins ? playerMoves(*setup, record) : -1;
        if (wins && dragged != moves)
          errors.push_back("the demo counts " + std::to_string(moves) + " moves, the player's drags of the same runs " +
                           (dragged < 0 ? std::string("do not win") : std::to_string(dragged)));
        LevelSolver::Result solved = LevelSolver::solveMoves(*setup, maxStates);
        if (solved.status == LevelSolver::Status::Solved) minMoves = solved.minMoves;
      }
      std::string starText;
      if (!starsFile.empty()) {
        auto row = stars.find({static_cast<int>(f) + 1, static_cast<int>(i) + 1});
        if (row == stars.end()) {
          errors.push_back("no row in the star table");
          starText = ", \"stars2\": null, \"stars3\": null";
        } else {
          const StarRow b = row->second;
          if (wins && b.stars3 != moves)
            errors.push_back("stars3 " + std::to_string(b.stars3) + " differs from the stored solution's count, " +
                             std::to_string(moves));
          if (minMoves >= 0 && b.stars3 < minMoves)
            errors.push_back("stars3 " + std::to_string(b.stars3) + " is below the fewest moves, " +
                             std::to_string(minMoves));
          if (b.stars2 < b.stars3)
            errors.push_back("stars2 " + std::to_string(b.stars2) + " is below stars3 " + std::to_string(b.stars3));
          starText = ", \"stars2\": " + std::to_string(b.stars2) + ", \"stars3\": " + std::to_string(b.stars3);
        }
      }
      ok = ok && errors.empty() && wins;
      std::cout << "{\"file\": " << OJson::quote(file) << ", \"level\": " << i
                << ", \"type\": " << OJson::quote(level.LevelType()) << ", \"valid\": " << (valid ? "true" : "false")
                << ", \"errors\": " << list(errors) << ", \"solutionWins\": " << (wins ? "true" : "false")
                << ", \"solutionMoves\": " << moves << ", \"solutionSteps\": " << record.size()
                << ", \"minMoves\": " << orNull(minMoves) << starText << "}" << std::endl;
    }
  }
  return ok ? 0 : 1;
}

int solve(const std::string& file, long only, uint64_t maxStates, long firstMouse) {
  std::vector<rt::XmlNode> levels;
  if (!loadPackFor(file, only, levels)) return 1;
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
    LevelSolver::Result r = firstMouse < 0 ? LevelSolver::solve(*setup, maxStates)
                                           : LevelSolver::solveMoves(*setup, maxStates, static_cast<int>(firstMouse));
    switch (r.status) {
      case LevelSolver::Status::Solved: {
        std::cout << ", \"minMoves\": " << r.minMoves;
        if (firstMouse < 0) std::cout << ", \"minSteps\": " << r.minSteps;
        std::cout << ", \"states\": " << r.states << ", \"solution\": [";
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

std::string cellJson(BoardRules::RC c) {
  std::string out = "[";
  out.append(std::to_string(c.row)).append(", ").append(std::to_string(c.col)).append("]");
  return out;
}

std::string cellsJson(const std::vector<BoardRules::RC>& cells) {
  std::string out = "[";
  for (std::size_t i = 0; i < cells.size(); ++i) out.append(i ? ", " : "").append(cellJson(cells[i]));
  return out + "]";
}

std::string positionJson(const BoardRules& rules) {
  std::string mice = "[", targets = "[";
  for (int m = 0; m < rules.mouseCount(); ++m) {
    mice.append(m ? ", " : "").append(cellsJson(rules.Tail(m)));
    targets.append(m ? ", " : "").append(cellsJson(rules.legalTargets(m)));
  }
  std::vector<BoardRules::RC> cheese;
  for (int i = 0; i < static_cast<int>(rules.cheese().size()); ++i)
    if (rules.cheeseOnBoard(i)) cheese.push_back(rules.cheese()[i]);
  return "{\"mice\": " + mice + "], \"bags\": " + cellsJson(rules.bags()) + ", \"cheese\": " + cellsJson(cheese) +
         ", \"targets\": " + targets + "], \"won\": " + (rules.exitReached() ? "true" : "false") + "}";
}

// One level's replay as a JSON line (no line end); false when the level is invalid.
bool replayLevel(const rt::XmlNode& node, std::size_t index, const std::string& fileField, std::string& out) {
  Slevel level(node);
  std::vector<std::string> errors;
  auto setup = LevelCheck::makeSetup(level, &errors);
  out = "{" + fileField + "\"level\": " + std::to_string(index);
  if (!setup) {
    out += ", \"status\": \"invalid\", \"errors\": " + list(errors) + "}";
    return false;
  }
  BoardRules rules(*setup);
  out += ", \"start\": " + positionJson(rules) + ", \"steps\": [";
  const auto record = level.recordSteps();
  for (std::size_t s = 0; s < record.size(); ++s) {
    const auto& step = record[s];
    const BoardRules::StepResult r = rules.step(step.snakeId, {step.toX, step.toY});
    out += std::string(s ? ", " : "") + "{\"mouse\": " + std::to_string(step.snakeId) +
           ", \"to\": " + cellJson({step.toX, step.toY}) + ", \"moved\": " + (r.moved ? "true" : "false");
    if (!r.moved) {
      out += "}";
      break;
    }
    out += ", \"bag\": " + std::to_string(r.bag) + ", \"cheese\": " + std::to_string(r.cheese) +
           ", \"jar\": " + (r.gate ? "true" : "false") + ", \"position\": " + positionJson(rules) + "}";
  }
  out += "]}";
  return true;
}

// The answer to a <neighbours> request as a JSON line (no line end); false when the request is invalid.
bool neighboursOf(const rt::XmlNode& node, std::size_t index, std::string& out) {
  const Slevel board(node);
  std::vector<std::string> errors = LevelCheck::validateBoard(board);
  const rt::XmlNode cellNode = node.child("cell");
  const std::string text = cellNode ? cellNode.attributeOr("value", "") : std::string();
  const std::size_t comma = text.find(',');
  auto on = [&](BoardRules::RC c) {
    return c.row >= 0 && c.row < board.FieldSizeY() && c.col >= 0 && c.col < board.FieldSizeX();
  };
  BoardRules::RC cell{};
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) {
    errors.push_back("cell \"" + text + "\" is not a row and a column");
  } else {
    cell = {Slevel::toInt(std::string_view(text).substr(0, comma)),
            Slevel::toInt(std::string_view(text).substr(comma + 1))};
    if (errors.empty() && !on(cell))
      errors.push_back("cell (" + std::to_string(cell.row) + "," + std::to_string(cell.col) + ") is off the board");
  }
  out = "{\"level\": " + std::to_string(index);
  if (!errors.empty()) {
    out += ", \"status\": \"invalid\", \"errors\": " + list(errors) + "}";
    return false;
  }
  const auto grid = board.LevelType() == Slevel::TYPE_HEX ? BoardRules::Grid::Hex : BoardRules::Grid::Square;
  BoardRules::RC candidates[6];
  const int n = BoardRules::neighbourCandidates(grid, cell.row, cell.col, candidates);
  std::vector<BoardRules::RC> onBoard;
  for (int i = 0; i < n; ++i)
    if (on(candidates[i])) onBoard.push_back(candidates[i]);
  out += ", \"cell\": " + cellJson(cell) + ", \"neighbours\": " + cellsJson(onBoard) + "}";
  return true;
}

int replay(const std::string& file, long only) {
  bool ok = true;
  std::string line;
  if (file.empty()) {
    for (std::size_t i = 0; std::getline(std::cin, line); ++i) {
      std::string error, out;
      auto doc = rt::XmlDocument::tryParse(line, &error);
      const std::string kind = doc ? doc->root().localName() : "";
      if (kind != "level" && kind != "neighbours") {
        std::cout << "{\"level\": " << i
                  << ", \"error\": " << OJson::quote(doc ? "the line holds no <level> or <neighbours>" : error) << "}"
                  << std::endl;
        ok = false;
        continue;
      }
      ok = (kind == "level" ? replayLevel(doc->root(), i, "", out) : neighboursOf(doc->root(), i, out)) && ok;
      std::cout << out << std::endl;
    }
    return ok ? 0 : 1;
  }
  std::vector<rt::XmlNode> levels;
  if (!loadPackFor(file, only, levels)) return 1;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (only >= 0 && static_cast<long>(i) != only) continue;
    std::string out;
    ok = replayLevel(levels[i], i, "\"file\": " + OJson::quote(file) + ", ", out) && ok;
    std::cout << out << std::endl;
  }
  return ok ? 0 : 1;
}

int usage() {
  std::cerr << "usage: gnawbright-levels check [--stars STARS] [--max-states N] FILE...\n"
               "       gnawbright-levels solve FILE [--level N] [--max-states N] [--first-mouse M]\n"
               "       gnawbright-levels replay [FILE [--level N]]\n";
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
    std::vector<std::string> files;
    std::string starsFile;
    long budget = 10'000'000;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--stars" && i + 1 < args.size()) {
        starsFile = args[++i];
      } else if (args[i] == "--max-states" && i + 1 < args.size()) {
        if (!number(args[++i].c_str(), budget)) return usage();
      } else if (args[i].rfind("--", 0) != 0) {
        files.push_back(args[i]);
      } else {
        return usage();
      }
    }
    if (files.empty()) return usage();
    return check(files, starsFile, static_cast<uint64_t>(budget));
  }
  if (args[0] == "solve") {
    std::string file;
    long only = -1, budget = 10'000'000, firstMouse = -1;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--level" && i + 1 < args.size()) {
        if (!number(args[++i].c_str(), only)) return usage();
      } else if (args[i] == "--first-mouse" && i + 1 < args.size()) {
        if (!number(args[++i].c_str(), firstMouse)) return usage();
      } else if (args[i] == "--max-states" && i + 1 < args.size()) {
        if (!number(args[++i].c_str(), budget)) return usage();
      } else if (file.empty() && args[i].rfind("--", 0) != 0) {
        file = args[i];
      } else {
        return usage();
      }
    }
    if (file.empty()) return usage();
    return solve(file, only, static_cast<uint64_t>(budget), firstMouse);
  }
  if (args[0] == "replay") {
    std::string file;
    long only = -1;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--level" && i + 1 < args.size()) {
        if (!number(args[++i].c_str(), only)) return usage();
      } else if (file.empty() && args[i].rfind("--", 0) != 0) {
        file = args[i];
      } else {
        return usage();
      }
    }
    if (file.empty() && only >= 0) return usage();
    return replay(file, only);
  }
  return usage();
}
