#include "engine/ad/OMoreGamesArt.h"

#include <vector>

#include "runtime/assets/Library.h"
#include "runtime/assets/SymbolArt.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace {

struct Origin {
  double x = 0, y = 0;
};

bool hasNamed(const std::vector<rt::SymbolPart>& parts) {
  for (const auto& p : parts)
    if (!p.name.empty()) return true;
  return false;
}

class Builder {
 public:
  explicit Builder(std::shared_ptr<const rt::Symbol> symbol) : symbol_(std::move(symbol)) {}

  // A named part whose parent's origin lies at `parent` in the symbol. The
  // result stands at its own origin relative to the parent.
  std::shared_ptr<rt::DisplayObject> build(const rt::SymbolPart& part, Origin parent) {
    // A text's anchor is relative to its parent's origin already.
    if (part.kind == rt::SymbolPartKind::Text) return rt::Library::makeText(part);
    Origin own{part.originX, part.originY};
    if (!part.group) {
      // A shape stands at its top-left corner.
      const rt::SymbolBox b = symbol_->boundsOf(part.elementId);
      own = {b.x - parent.x, b.y - parent.y};
    }
    const bool clip = !part.frames.empty();
    return holder(part.name, part.elementId, own, parent, part.frames, clip ? part.children : part.pieces);
  }

 private:
  // A sprite (a clip with frames) standing at `own` in its parent, showing
  // the named parts among `inside` or, when there are none, the element's
  // own art.
  std::shared_ptr<rt::Sprite> holder(const std::string& name, const std::string& elementId, Origin own, Origin parent,
                                     const std::vector<rt::SymbolFrame>& frameParts,
                                     const std::vector<rt::SymbolPart>& inside) {
    const Origin origin{parent.x + own.x, parent.y + own.y};
    std::vector<rt::MovieClip::Frame> frames;
    for (const auto& f : frameParts)
      frames.push_back({holder(f.elementId, f.elementId, {f.originX, f.originY}, origin, {}, f.parts)});
    std::vector<std::shared_ptr<rt::DisplayObject>> parts;
    if (!frames.empty() || hasNamed(inside)) {
      for (const auto& p : inside)
        if (!p.name.empty()) parts.push_back(build(p, origin));  // composite groups show named pieces only
    } else if (symbol_->boundsOf(elementId).width > 0) {
      auto art = std::make_shared<rt::SymbolArt>(symbol_, elementId);
      art->x(-origin.x);
      art->y(-origin.y);
      parts.push_back(art);
    }
    std::shared_ptr<rt::Sprite> result = frames.empty() ? std::make_shared<rt::Sprite>()
                                                        : std::make_shared<rt::MovieClip>(std::move(frames));
    for (auto& p : parts) result->addChild(p);
    result->name(name);
    result->x(own.x);
    result->y(own.y);
    return result;
  }

  std::shared_ptr<const rt::Symbol> symbol_;
};

}  // namespace

std::shared_ptr<rt::Sprite> OMoreGamesArt::Create(const std::string& library, const std::string& name) {
  auto symbol = rt::Library::instance().symbol(library, name);
  if (!symbol) return nullptr;
  auto result = std::make_shared<rt::Sprite>();
  result->name(name);
  Builder builder(symbol);
  // Unnamed top-level art is drawn as the library draws it; named parts are
  // built piece by piece.
  for (const auto& part : symbol->parts()) {
    if (part.name.empty())
      result->addChild(std::make_shared<rt::SymbolArt>(symbol, part.elementId));
    else
      result->addChild(builder.build(part, {}));
  }
  return result;
}
