#pragma once
// A positioned bitmap: shows a raster (OBM) at a logical point of the design
// frame. The device position is the point x Scale plus the raster's offset,
// so a bitmap shown at the point it was rendered for stands on whole pixels
// with the shape's fraction of a pixel painted into the picture.
//
// Every text and frame of the game is one of these. Two OBitmaps may share a
// raster (CopyFrom); Clone copies it.
#include <memory>
#include <string>

#include "engine/core/LayoutRow.h"
#include "engine/display/IDisplayObject.h"
#include "engine/display/OBM.h"
#include "runtime/core/Value.h"
#include "runtime/display/Bitmap.h"

class OBitmap : public rt::Bitmap, public IDisplayObject {
 public:
  explicit OBitmap(std::shared_ptr<OBM> obm = nullptr, double x = 0, double y = 0);

  double iX = 0;  // logical position
  double iY = 0;
  std::shared_ptr<OBM> iOBM;
  // For a text set in a box (a layout row's header, label or caption): the
  // text and the box's size in logical units; the box stands at the bitmap's
  // position. Empty and 0 for other pictures.
  std::string iText;
  double iBoxWidth = 0;
  double iBoxHeight = 0;

  double prX() const override { return iX; }
  void prX(double x) override;
  double prY() const override { return iY; }
  void prY(double y) override;
  // The bare shape's size in logical units: effects and free border excluded.
  double prWidth() const override;
  double prHeight() const override;
  bool prVisible() const override { return visible(); }
  void prVisible(bool v) override { visible(v); }
  void Pos(double x, double y) override;
  void Move(double dx, double dy) override;

  // Shows the raster (none: nothing) at the stored position.
  void Init(std::shared_ptr<OBM> obm);
  const std::shared_ptr<OBM>& prOBM() const { return iOBM; }
  void prOBM(std::shared_ptr<OBM> obm) { Init(std::move(obm)); }
  std::shared_ptr<OBitmap> Clone() const;
  // Takes the other's position and its raster, shared.
  void CopyFrom(const OBitmap& other);
  void Clear() { Init(nullptr); }

  // Makers on a sprite (a display object value, or a class of which a new
  // instance is made); nothing in the game uses them, the layout factories
  // go through ODisplay. Each row maker X reads an XRow, whose head is not
  // read.
  using Number = LayoutRow::Number;
  // An effect by name, its colour and preset, and the preset's scale.
  struct Effect {
    rt::Value name, colour, preset;
    Number presetScale;
    auto cells() { return std::tie(name, colour, preset, presetScale); }
  };
  // The raster row's head builds the raster from the raster row.
  struct MakeRow {
    rt::Value factory, raster;
    Number x, y;
    auto cells() { return std::tie(factory, raster, x, y); }
  };
  static std::shared_ptr<OBitmap> Make(const rt::Array& row);
  static std::shared_ptr<OBitmap> MakeTmp(const rt::Value& sprite, double scale = 1, double x = 0, double y = 0,
                                          double border = 0);
  struct MakePRow {
    rt::Value factory, sprite;
    Number scale, x, y;
    auto cells() { return std::tie(factory, sprite, scale, x, y); }
  };
  static std::shared_ptr<OBitmap> MakeP(const rt::Array& row);
  static std::shared_ptr<OBitmap> MakeEffect(const rt::Value& sprite, double scale, const std::string& effect,
                                             const std::string& color, const std::string& preset,
                                             double presetScale = 1, double x = 0, double y = 0);
  struct MakeEffectPRow {
    rt::Value factory, sprite;
    Number scale;
    Effect effect{};
    Number x, y;
    auto cells() { return std::tie(factory, sprite, scale, effect, x, y); }
  };
  static std::shared_ptr<OBitmap> MakeEffectP(const rt::Array& row);
  // The sprite's child at `index`, where the child stands.
  struct MakeEffectFromListPRow {
    rt::Value factory, sprite;
    Number index, scale;
    Effect effect{};
    auto cells() { return std::tie(factory, sprite, index, scale, effect); }
  };
  static std::shared_ptr<OBitmap> MakeEffectFromListP(const rt::Array& row);
  struct MakeRoundRectEffectPRow {
    rt::Value factory;
    Number w, h, corner;
    Effect effect{};
    Number x, y;
    auto cells() { return std::tie(factory, w, h, corner, effect, x, y); }
  };
  static std::shared_ptr<OBitmap> MakeRoundRectEffectP(const rt::Array& row);
  struct MakeRoundRectBorderEffectPRow {
    rt::Value factory;
    Number w, h, corner, thickness;
    Effect effect{};
    Number x, y;
    auto cells() { return std::tie(factory, w, h, corner, thickness, effect, x, y); }
  };
  static std::shared_ptr<OBitmap> MakeRoundRectBorderEffectP(const rt::Array& row);
  // The sprite fitted into w x h at `scale`, centred.
  struct MakeEffectInRectPRow {
    rt::Value factory, sprite;
    Number scale;
    Effect effect{};
    Number w, h, x, y;
    auto cells() { return std::tie(factory, sprite, scale, effect, w, h, x, y); }
  };
  static std::shared_ptr<OBitmap> MakeEffectInRectP(const rt::Array& row);
  struct MakeEffectTextPRow {
    rt::Value factory, font;
    Number size, spacing;
    rt::Value text;
    Effect effect{};
    Number x, y;
    auto cells() { return std::tie(factory, font, size, spacing, text, effect, x, y); }
  };
  static std::shared_ptr<OBitmap> MakeEffectTextP(const rt::Array& row);
  // The text centred in w x h.
  struct MakeEffectTextInRectPRow {
    rt::Value factory, font;
    Number size, spacing;
    rt::Value text;
    Effect effect{};
    Number w, h, x, y;
    auto cells() { return std::tie(factory, font, size, spacing, text, effect, w, h, x, y); }
  };
  static std::shared_ptr<OBitmap> MakeEffectTextInRectP(const rt::Array& row);

 private:
  void place();
};
