#pragma once
// The engine's container: positioned in logical units (the pixel position is
// always the logical one x OGlobal::Scale()), buildable from a make row, and
// able to free its whole display tree.
//
// Rows. A sprite row is an rt::Value array whose element 0 is a function that
// receives the whole array and returns one display object; the other elements
// are its parameters. Such a function is made with Factory() and returns its
// object with Wrap(); CallRow() runs a row. The function values that stand at
// the head of rows are kept once per factory (MakeF() here), since some
// callers tell factories apart by them.
//
// Make row: OSprite::MakeRow; in a layout table the receiving-field triple
// follows it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LayoutRow.h"
#include "engine/display/IDisplayObject.h"
#include "runtime/core/Value.h"
#include "runtime/display/Sprite.h"

class OSprite : public rt::Sprite, public IDisplayObject {
 public:
  using RowFactory = std::function<std::shared_ptr<rt::DisplayObject>(const rt::Array& row)>;

  // The value a factory returns, and back.
  static rt::Value Wrap(std::shared_ptr<rt::DisplayObject> object);
  static std::shared_ptr<rt::DisplayObject> Unwrap(const rt::Value& value);
  // A row-head function value from a typed factory.
  static rt::Value Factory(RowFactory factory);
  // Calls row[0] with the row; null when the row has no function or the
  // function returns no display object.
  static std::shared_ptr<rt::DisplayObject> CallRow(const rt::Value& row);

  struct MakeRow {
    rt::Value factory;
    rt::Value sprites;  // an array of sprite rows, later rows on top
    LayoutRow::Number x, y;
    auto cells() { return std::tie(factory, sprites, x, y); }
  };
  // Builds an OSprite holding the objects of the sprite rows, placed at (x, y).
  static std::shared_ptr<OSprite> Make(const rt::Array& row);
  static const rt::Value& MakeF();

  double prX() const override { return lx_; }
  void prX(double x) override;
  double prY() const override { return ly_; }
  void prY(double y) override;
  // The measured size (bounds in the parent's space, own scale included) in logical units.
  double prWidth() const override;
  double prHeight() const override;
  bool prVisible() const override { return visible(); }
  void prVisible(bool v) override { visible(v); }
  void Pos(double x, double y) override;
  void Move(double dx, double dy) override;

  // Empties the sprite: every OSprite child is freed (its most derived Free),
  // plain containers are emptied the same way, all children are removed.
  // Overrides release their own things first and then call this.
  virtual void Free();
  // The same walk for any container.
  static void FreeChildren(rt::DisplayObjectContainer& container);

  // Drawing in logical units. In path mode moveTo and lineTo collect a path
  // (in pixels) that drawPath draws and empties.
  void prPathMode(bool on);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void drawCircle(double x, double y, double radius);
  void lineStyle(double thickness, uint32_t colour = 0, double alpha = 1);
  void drawPath();

 private:
  enum PathCommand { MoveTo = 1, LineTo = 2 };
  double lx_ = 0;
  double ly_ = 0;
  bool pathMode_ = false;
  std::vector<int> pathCommands_;
  std::vector<double> pathData_;
};
