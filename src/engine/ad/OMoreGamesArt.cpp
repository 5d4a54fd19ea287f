#include "engine/ad/OMoreGamesArt.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <vector>

#include "runtime/assets/Library.h"
#include "runtime/assets/SymbolArt.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace {

struct Point2 {
  double x = 0, y = 0;
};

bool isElement(pugi::xml_node n) {
  static const char* skipped[] = {"defs", "style", "title", "desc", "metadata"};
  if (n.type() != pugi::node_element) return false;
  for (const char* s : skipped)
    if (std::string(n.name()) == s) return false;
  return true;
}

// The offset of a plain translate(x y); (0, 0) for none or any other transform.
Point2 translation(pugi::xml_node n) {
  static const std::regex translate(R"(^\s*translate\(\s*([-+0-9.eE]+)(?:[\s,]+([-+0-9.eE]+))?\s*\)\s*$)");
  std::cmatch m;
  std::string t = n.attribute("transform").value();
  if (!std::regex_match(t.c_str(), m, translate)) return {};
  return {std::atof(m[1].first), m[2].matched ? std::atof(m[2].first) : 0.0};
}

int frameNumber(const std::string& id) {
  static const std::regex frame(R"(frame([1-9]\d*))");
  std::smatch m;
  return std::regex_match(id, m, frame) ? std::stoi(m[1]) : 0;
}

bool hasNamedChild(pugi::xml_node n) {
  for (auto c : n.children())
    if (isElement(c) && c.attribute("id")) return true;
  return false;
}

// A text element as a text field: its anchor is relative to the parent's origin.
std::shared_ptr<rt::DisplayObject> makeText(pugi::xml_node n) {
  rt::SymbolPart part;
  part.name = n.attribute("id").value();
  part.kind = rt::SymbolPartKind::Text;
  part.text = n.child_value();
  rt::TextStyle& s = part.style;
  if (auto a = n.attribute("font-size")) s.size = a.as_double(16);
  if (auto a = n.attribute("font-family")) {
    std::string family = a.value();
    s.font = family.substr(0, family.find(','));
  }
  std::string weight = n.attribute("font-weight").value();
  s.bold = weight == "bold" || weight == "bolder" || std::atoi(weight.c_str()) >= 600;
  std::string fill = n.attribute("fill").value();
  if (fill.size() == 7 && fill[0] == '#') s.color = std::strtoul(fill.c_str() + 1, nullptr, 16);
  std::string anchor = n.attribute("text-anchor").value();
  s.align = anchor == "middle" ? rt::TextAlign::Center : anchor == "end" ? rt::TextAlign::Right : rt::TextAlign::Left;
  part.anchorX = n.attribute("x").as_double();
  part.anchorY = n.attribute("y").as_double();
  return rt::Library::makeText(part);
}

class Builder {
 public:
  explicit Builder(std::shared_ptr<const rt::Symbol> symbol) : symbol_(std::move(symbol)) {}

  // A named element whose parent's origin lies at `parentOrigin` in the
  // document. The result stands at its origin relative to the parent.
  std::shared_ptr<rt::DisplayObject> build(pugi::xml_node n, Point2 parentOrigin) {
    std::string id = n.attribute("id").value();
    if (std::string(n.name()) == "text") return makeText(n);
    Point2 own = translation(n);
    bool group = std::string(n.name()) == "g";
    if (!group) {
      // A shape stands at its top-left corner.
      rt::SymbolBox b = symbol_->boundsOf(id);
      own = {b.x - parentOrigin.x, b.y - parentOrigin.y};
    }
    Point2 origin{parentOrigin.x + own.x, parentOrigin.y + own.y};

    std::vector<rt::MovieClip::Frame> frames;
    std::vector<std::shared_ptr<rt::DisplayObject>> parts;
    if (group && hasNamedChild(n)) {
      for (auto c : n.children()) {
        if (!isElement(c) || !c.attribute("id")) continue;  // composite groups hold named pieces only
        if (frameNumber(c.attribute("id").value())) {
          frames.push_back({build(c, origin)});
        } else {
          parts.push_back(build(c, origin));
        }
      }
    } else if (symbol_->boundsOf(id).width > 0) {
      auto art = std::make_shared<rt::SymbolArt>(symbol_, id);
      art->x(-origin.x);
      art->y(-origin.y);
      parts.push_back(art);
    }
    std::shared_ptr<rt::Sprite> holder =
        frames.empty() ? std::make_shared<rt::Sprite>() : std::make_shared<rt::MovieClip>(std::move(frames));
    for (auto& p : parts) holder->addChild(p);
    holder->name(id);
    holder->x(own.x);
    holder->y(own.y);
    return holder;
  }

 private:
  std::shared_ptr<const rt::Symbol> symbol_;
};

}  // namespace

std::shared_ptr<rt::Sprite> OMoreGamesArt::Create(const std::string& library, const std::string& name) {
  auto& lib = rt::Library::instance();
  auto symbol = lib.symbol(library, name);
  if (!symbol) return nullptr;
  pugi::xml_document doc;
  if (!doc.load_file(lib.pathOf(library, name).c_str())) {
    std::fprintf(stderr, "[OMoreGamesArt] cannot read %s\n", lib.pathOf(library, name).c_str());
    return nullptr;
  }
  auto result = std::make_shared<rt::Sprite>();
  result->name(name);
  Builder builder(symbol);
  // Unnamed top-level art is drawn as the library draws it; named parts are
  // built from the file, where their nesting is.
  for (const auto& part : symbol->parts()) {
    if (part.name.empty()) {
      result->addChild(std::make_shared<rt::SymbolArt>(symbol, part.elementId));
      continue;
    }
    pugi::xml_node node = doc.child("svg").find_child_by_attribute("id", part.name.c_str());
    if (node) result->addChild(builder.build(node, {}));
  }
  return result;
}
