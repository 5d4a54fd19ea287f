#pragma once
// The image button of the screens: four library pictures (out, over, down,
// disabled) stretched to the button's size, an optional caption centred on
// them, no animations (the null animator set). The hit area is exactly the
// button's width x height from its top-left corner; the pictures and the
// caption sit on a layer that never takes the pointer.
//
// While disabled, roll-over, roll-out and pointer-down are ignored entirely:
// no picture changes, no press bit and no report. The release only clears
// the press bit; the down picture stays until the pointer leaves.
//
// The caption is drawn by the caption painter, a row head that receives a
// HeaderRow (engine/core/GLRows.h) and returns an OBitmap;
// the layout-factory class installs its text header there on first use.
// Without a painter the button has no caption.
#include <memory>
#include <string>
#include <vector>

#include "engine/interface/OButton.h"

class SButtonBitmap : public OButton {
 public:
  static constexpr int STATE_OUT = 0;
  static constexpr int STATE_OVER = 1;
  static constexpr int STATE_DOWN = 2;
  static constexpr int STATE_DISABLE = 3;

  // Picture classes are class values (a new instance each) or display object
  // values; width and height in logical units; text "" means no caption.
  SButtonBitmap(double width, double height, rt::Value outClass, rt::Value overClass, rt::Value downClass,
                std::string text, int textSize, std::string textColor, rt::Value disabledClass = nullptr,
                double textDx = 0, double textDy = 0);

  static const rt::Value& CaptionPainter();
  static void CaptionPainter(rt::Value rowHead);

  std::shared_ptr<rt::DisplayObject> iOut, iOver, iDown;

  // The interface object's setter, then the picture layer follows; showing
  // also shows the object itself when it was hidden.
  using OIObject::prVisible;
  void prVisible(bool v) override;
  void Enable(bool enabled);
  bool prEnabled() const { return flag_enable; }
  // Replaces the picture of one state (indices outside the list are ignored).
  void ChangeImage(int state, const rt::Value& pictureClass);
  // A new caption at x 0, centred vertically; "" removes it.
  void ChangeText(const std::string& text);
  // The state whose picture is shown.
  int prShownState() const { return shown_; }

  void OnRollOver(rt::MouseEvent& event) override;
  void OnRollOut(rt::MouseEvent& event) override;
  void OnMouseDown(rt::MouseEvent& event) override;
  void OnMouseUp(rt::MouseEvent& event) override;

  void Init() override;
  void Free() override;

 protected:
  // Shows the picture of that index and hides all others; an index without
  // a picture changes nothing.
  virtual void setState(int state);
  std::shared_ptr<rt::DisplayObject> makeImage(const rt::Value& pictureClass, double width, double height) const;
  void AddPicture(const rt::Value& pictureClass);

  std::vector<std::shared_ptr<rt::DisplayObject>> iListImage;

 private:
  void MakeCaption(const std::string& text, double dx, double dy);

  std::shared_ptr<OSprite> iLayerButton;
  std::shared_ptr<rt::DisplayObject> iImgText;
  bool flag_enable = true;
  double iWidth, iHeight;
  int iTextSize;
  std::string iTextColor;
  std::string text_;
  double textDx_, textDy_;
  rt::Value classes_[4];
  int shown_ = -1;
};
