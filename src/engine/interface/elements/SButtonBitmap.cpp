/*
 * Builds an image button from a hidden hit rectangle, handed to the base constructor, and a layer
 * of stacked pictures and caption, made in Init. The pictures sit in iListImage with the state
 * number as index, and setState switches between them by visibility alone. Pointer handlers check
 * flag_enable, switch the picture and then pass the event to OButton. The caption goes through one
 * painter shared by all buttons, and is added last so that it lies over the pictures.
 */
#include "engine/interface/elements/SButtonBitmap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GLRows.h"
#include "engine/core/LayoutRow.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "runtime/display/Bitmap.h"

namespace {
// The one painter slot for all buttons, created at first use. It starts null, and MakeCaption
// draws nothing until a function is put there.
rt::Value& painter() {
  static rt::Value head;
  return head;
}

// The hit row: a w x h rectangle at (0, 0), bound to iHit, hidden.
rt::Value HitRows(double width, double height) {
  // Sprite rows take scaled sizes, so the logical width and height are multiplied here, as
  // makeImage does for the pictures.
  const double s = OGlobal::Scale();
  const rt::Value rect = LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), width * s, height * s});
  return rt::makeArray(
      {LayoutRow::Write(OSprite::MakeRow{OSprite::MakeF(), rt::makeArray({rect}), 0, 0}, {"iHit", 0, false})});
}
}  // namespace

SButtonBitmap::SButtonBitmap(double width, double height, rt::Value outClass, rt::Value overClass, rt::Value downClass,
                             std::string text, int textSize, std::string textColor, rt::Value disabledClass,
                             double textDx, double textDy)
    : OButton(HitRows(width, height), OAnimatorManager::iNullAnimators()),
      iWidth(width),
      iHeight(height),
      iTextSize(textSize),
      iTextColor(std::move(textColor)),
      text_(std::move(text)),
      textDx_(textDx),
      textDy_(textDy) {
  classes_[0] = std::move(outClass);
  classes_[1] = std::move(overClass);
  classes_[2] = std::move(downClass);
  // A null disabled class falls back to the out picture. classes_[0] must be filled before this
  // line, and is copied because it stays in use for state 0.
  classes_[3] = disabledClass.isNull() ? classes_[0] : std::move(disabledClass);
}

const rt::Value& SButtonBitmap::CaptionPainter() { return painter(); }
void SButtonBitmap::CaptionPainter(rt::Value rowHead) { painter() = std::move(rowHead); }

std::shared_ptr<rt::DisplayObject> SButtonBitmap::makeImage(const rt::Value& pictureClass, double width,
                                                            double height) const {
  std::shared_ptr<rt::DisplayObject> picture = ODisplay::SpriteLib(
      LayoutRow::Write(ODisplay::SpriteLibRow{{}, pictureClass}));
  // The placeholder also keeps the list free of gaps, so that each later picture still lands at
  // the index of its state.
  if (!picture) picture = std::make_shared<rt::Sprite>();  // a missing picture shows nothing
  const double s = OGlobal::Scale();
  picture->width(width * s);
  picture->height(height * s);
  picture->mouseEnabled(false);
  if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(picture.get())) container->mouseChildren(false);
  if (auto* bitmap = dynamic_cast<rt::Bitmap*>(picture.get())) bitmap->smoothing(true);
  return picture;
}

void SButtonBitmap::AddPicture(const rt::Value& pictureClass) {
  auto picture = makeImage(pictureClass, iWidth, iHeight);
  iListImage.push_back(picture);
  iLayerButton->addChild(picture);
}

void SButtonBitmap::Init() {
  OButton::Init();
  iLayerButton = std::make_shared<OSprite>();
  iLayerButton->mouseEnabled(false);
  iLayerButton->mouseChildren(false);
  addChild(iLayerButton);
  iListImage.clear();
  // The order of classes_ gives the state numbers, and AddPicture appends, so the list has to be
  // empty before this loop. All four pictures are on the layer until setState hides three of them.
  for (const rt::Value& c : classes_) AddPicture(c);
  iOut = iListImage[0];
  iOver = iListImage[1];
  iDown = iListImage[2];
  shown_ = -1;
  setState(STATE_OUT);
  MakeCaption(text_, textDx_, textDy_);
}

void SButtonBitmap::Free() {
  iListImage.clear();
  iOut.reset();
  iOver.reset();
  iDown.reset();
  iImgText.reset();
  iLayerButton.reset();
  OButton::Free();
}

void SButtonBitmap::MakeCaption(const std::string& text, double dx, double dy) {
  if (iImgText && iLayerButton) iLayerButton->removeChild(iImgText.get());
  iImgText.reset();
  // With no layer, before Init or after Free, no caption is built; Init makes it later from the
  // stored text_.
  if (text.empty() || !iLayerButton || !painter().isFunction()) return;
  // The caption's box keeps its middle on the button's middle moved by dx,
  // and stays on the button and off its rounded ends: on a button with an
  // icon beside the caption (moved by dx away from it) it leaves the icon free.
  const double shift = std::abs(dx), pad = iHeight * 0.12;
  // For a 200 x 50 button and dx 20, shift is 20 and pad 6: the box is 200 - 40 - 12 = 148 wide
  // and starts at 20 + 20 + 6 = 46, so its middle is 120, the button's 100 plus 20. A large dx
  // gives width 0, not a negative one.
  const double boxWidth = std::max(0.0, iWidth - 2 * shift - 2 * pad);
  iImgText = OSprite::CallRow(LayoutRow::Write(HeaderRow{.factory = painter(),
                                                         .w = boxWidth,
                                                         .size = double(iTextSize),
                                                         .colour = iTextColor,
                                                         .text = text,
                                                         .x = dx + shift + pad,
                                                         .y = 0}));
  if (!iImgText) return;
  // Centres by the text size, not by the measured height: height 50 and size 20 give y 15. prY
  // takes this logical value, while a plain display object needs it scaled.
  const double y = iHeight / 2 - iTextSize / 2.0 + dy;
  if (auto* d = dynamic_cast<IDisplayObject*>(iImgText.get()))
    d->prY(y);
  else
    iImgText->y(y * OGlobal::Scale());
  iLayerButton->addChild(iImgText);
}

void SButtonBitmap::setState(int state) {
  // The negative test comes first because the cast would turn -1 into a huge index. Returning
  // before the loop keeps the old picture on when the index is not valid.
  if (state < 0 || static_cast<size_t>(state) >= iListImage.size() || !iListImage[static_cast<size_t>(state)]) return;
  for (size_t i = 0; i < iListImage.size(); ++i)
    if (iListImage[i]) iListImage[i]->visible(static_cast<int>(i) == state);
  shown_ = state;
}

void SButtonBitmap::prVisible(bool v) {
  OIObject::prVisible(v);
  if (iLayerButton) iLayerButton->visible(v);
  if (v && !visible()) visible(true);
}

void SButtonBitmap::Enable(bool enabled) {
  flag_enable = enabled;
  setState(enabled ? STATE_OUT : STATE_DISABLE);
}

void SButtonBitmap::ChangeImage(int state, const rt::Value& pictureClass) {
  if (state < 0 || static_cast<size_t>(state) >= iListImage.size() || !iLayerButton) return;
  auto& slot = iListImage[static_cast<size_t>(state)];
  if (slot) iLayerButton->removeChild(slot.get());
  slot = makeImage(pictureClass, iWidth, iHeight);
  iLayerButton->addChild(slot);
  // The public pointers for states 0 to 2 must follow the slot, or they would go on naming the
  // removed picture.
  if (state < 3) (state == 0 ? iOut : state == 1 ? iOver : iDown) = slot;
  setState(State());
  if (iImgText) iLayerButton->addChild(iImgText);  // the caption back on top
}

void SButtonBitmap::ChangeText(const std::string& text) {
  text_ = text;
  textDx_ = textDy_ = 0;
  MakeCaption(text, 0, 0);
}

void SButtonBitmap::OnRollOver(rt::MouseEvent& event) {
  if (!flag_enable) return;
  // The picture changes before the base class handles the event, so whatever that sets off already
  // finds the new state shown.
  setState(STATE_OVER);
  OButton::OnRollOver(event);
}

void SButtonBitmap::OnRollOut(rt::MouseEvent& event) {
  ShowHand(false);  // also when the button was disabled under the pointer
  if (!flag_enable) return;
  setState(STATE_OUT);
  OButton::OnRollOut(event);
}

void SButtonBitmap::OnMouseDown(rt::MouseEvent& event) {
  if (!flag_enable) return;
  setState(STATE_DOWN);
  OButton::OnMouseDown(event);
}

void SButtonBitmap::OnMouseUp(rt::MouseEvent& event) { OButton::OnMouseUp(event); }
