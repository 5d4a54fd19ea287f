/*
 * Keeps display objects in logical units, builds them from rows and takes their trees apart.
 * CallRow runs the function at the head of a row with the whole row; Factory wraps a typed factory
 * into such a function, and Make calls CallRow for each child row, so nested rows build nested
 * trees. Positions and drawing coordinates are multiplied by OGlobal::Scale() when they are set,
 * so a later change of the scale reaches them only when they are set again.
 */
#include "engine/display/OSprite.h"

#include "engine/core/OGlobal.h"
#include "engine/utils/OTrace.h"

rt::Value OSprite::Wrap(std::shared_ptr<rt::DisplayObject> object) { return rt::Value::object(std::move(object)); }

std::shared_ptr<rt::DisplayObject> OSprite::Unwrap(const rt::Value& value) { return value.object<rt::DisplayObject>(); }

rt::Value OSprite::Factory(RowFactory factory) {
  return rt::makeFunction([factory = std::move(factory)](const std::vector<rt::Value>& args) {
    const rt::Array row = args.empty() ? nullptr : args[0].array();
    // The factory gets an empty array when the call has no argument or its first one yields no
    // array, so it needs no null check.
    return Wrap(factory(row ? row : rt::makeArray()));
  });
}

std::shared_ptr<rt::DisplayObject> OSprite::CallRow(const rt::Value& row) {
  if (!row.isArray() || row.array()->size() == 0) return nullptr;
  return Unwrap(LayoutRow::Head(row)({row}));
}

std::shared_ptr<OSprite> OSprite::Make(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeRow>(row);
  auto sprite = std::make_shared<OSprite>();
  // Rows that yield no object are skipped, so the sprite can have fewer children than rows.
  if (const rt::Array rows = r.sprites.array())
    for (const rt::Value& spriteRow : rows->items)
      if (auto child = CallRow(spriteRow)) sprite->addChild(child);
  sprite->Pos(r.x, r.y);
  return sprite;
}

const rt::Value& OSprite::MakeF() {
  static const rt::Value f = Factory([](const rt::Array& row) { return Make(row); });
  return f;
}

void OSprite::prX(double x) {
  lx_ = x;
  this->x(x * OGlobal::Scale());
}

void OSprite::prY(double y) {
  ly_ = y;
  this->y(y * OGlobal::Scale());
}

double OSprite::prWidth() const { return width() / OGlobal::Scale(); }
double OSprite::prHeight() const { return height() / OGlobal::Scale(); }

void OSprite::Pos(double x, double y) {
  prX(x);
  prY(y);
}

// Adds to the stored logical position, not to one divided back from pixels.
void OSprite::Move(double dx, double dy) { Pos(prX() + dx, prY() + dy); }

void OSprite::Free() { FreeChildren(*this); }

void OSprite::FreeChildren(rt::DisplayObjectContainer& container) {
  while (container.numChildren() > 0) {
    // This reference keeps the child alive while its own Free runs, even if that removes it from
    // the container.
    std::shared_ptr<rt::DisplayObject> child = container.getChildAt(0);
    // A null child cannot be taken out by pointer and the loop would never end, so the walk stops
    // here.
    if (!child) {
      OTrace::write("Remove strange Object");
      return;
    }
    // OSprite is tested first because it is a container too; the plain branch would bypass
    // overrides of Free.
    if (auto* sprite = dynamic_cast<OSprite*>(child.get()))
      sprite->Free();
    else if (auto* plain = dynamic_cast<rt::DisplayObjectContainer*>(child.get()))
      FreeChildren(*plain);
    // A Free may already have taken the child away.
    if (child->parent() == &container) container.removeChild(child.get());
  }
}

void OSprite::prPathMode(bool on) {
  // Switching the mode, either way, drops a path that was collected but not yet drawn.
  pathMode_ = on;
  pathCommands_.clear();
  pathData_.clear();
}

void OSprite::moveTo(double x, double y) {
  const double s = OGlobal::Scale();
  if (!pathMode_) return graphics().moveTo(x * s, y * s);
  pathCommands_.push_back(MoveTo);
  pathData_.insert(pathData_.end(), {x * s, y * s});
}

void OSprite::lineTo(double x, double y) {
  const double s = OGlobal::Scale();
  if (!pathMode_) return graphics().lineTo(x * s, y * s);
  pathCommands_.push_back(LineTo);
  pathData_.insert(pathData_.end(), {x * s, y * s});
}

void OSprite::drawCircle(double x, double y, double radius) {
  const double s = OGlobal::Scale();
  graphics().drawCircle(x * s, y * s, radius * s);
}

void OSprite::lineStyle(double thickness, uint32_t colour, double alpha) {
  graphics().lineStyle(thickness * OGlobal::Scale(), colour, alpha);
}

void OSprite::drawPath() {
  // Each command owns two numbers: command 2 reads pathData_[4] and pathData_[5].
  for (size_t i = 0; i < pathCommands_.size(); ++i) {
    const double x = pathData_[2 * i], y = pathData_[2 * i + 1];
    if (pathCommands_[i] == MoveTo)
      graphics().moveTo(x, y);
    else
      graphics().lineTo(x, y);
  }
  pathCommands_.clear();
  pathData_.clear();
}
