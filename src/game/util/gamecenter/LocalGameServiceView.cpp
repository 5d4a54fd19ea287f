/*
 * Builds the achievements window in one pass: the panel is drawn in design units, the texts are
 * measured and placed over it, and the finished frame is scaled to the viewport. The rows are
 * created at the largest size and shrunk together until they fit, so their positions can be set
 * only after that loop. A click does no more than call onClose_; taking the view off the stage and
 * freeing it is left to the owner.
 */
#include "game/util/gamecenter/LocalGameServiceView.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "engine/utils/SStrings.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/TextField.h"
#include "runtime/text/Fonts.h"

namespace {

// The game's wood, its dark outline, the paper of its panels and the yellow
// of its captions.
constexpr uint32_t kOutline = 0x3B2417;
constexpr uint32_t kWood = 0xC26A38;
constexpr uint32_t kWoodDark = 0x9A4F27;
constexpr uint32_t kPaper = 0xFFF3DC;
constexpr uint32_t kPaperLine = 0xE9D2AE;
constexpr uint32_t kYellow = 0xFFE45C;
constexpr uint32_t kInk = 0x4A2C18;        // an unlocked entry
constexpr uint32_t kInkLocked = 0x7D6149;  // a locked one, still 4.5:1 on the paper
constexpr uint32_t kGold = 0xD98E04;

// Design units.
constexpr double kMargin = 16;
constexpr double kRing = 6;
constexpr double kBand = 62;  // the title band on the wood
constexpr double kPaperInset = 22;
constexpr double kFoot = 48;  // the legend's band under the paper
constexpr double kRowPad = 14;
constexpr double kLargestRow = 17;
constexpr double kSmallestRow = 12;

// Auto-sizing makes width and height follow the text, which the layout in Init measures. Mouse
// input is off so that a click on a text counts as a click on the view.
std::shared_ptr<rt::TextField> label(const std::string& text, double size, uint32_t color) {
  auto field = std::make_shared<rt::TextField>();
  field->defaultTextFormat(rt::TextFormat(rt::Fonts::displayFamily, size, color, true));
  field->autoSize(rt::TextField::AutoSize::Left);
  field->text(text);
  field->mouseEnabled(false);
  return field;
}

}  // namespace

void LocalGameServiceView::Init() {
  const double w = OGlobal::DesignWidth, h = OGlobal::DesignHeight;
  const double scale = OGlobal::Scale();
  const rt::Rectangle view = OGlobal::ViewporRect();
  auto& g = graphics();
  g.clear();
  // The panel: outline, wood, a darker title band, and the paper.
  g.beginFill(kOutline);
  // Later fills cover earlier ones, so the order is from back to front. The outline starts at 16
  // and the wood at 22, which leaves a ring of 6 units visible.
  g.drawRoundRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin, 36, 36);
  g.endFill();
  g.beginFill(kWood);
  g.drawRoundRect(kMargin + kRing, kMargin + kRing, w - 2 * (kMargin + kRing), h - 2 * (kMargin + kRing), 28, 28);
  g.endFill();
  g.beginFill(kWoodDark);
  g.drawRoundRect(kMargin + 2 * kRing, kMargin + 2 * kRing, w - 2 * (kMargin + 2 * kRing), kBand - 2 * kRing, 20, 20);
  g.endFill();
  const double paperX = kMargin + kPaperInset, paperY = kMargin + kBand;
  // The paper starts at (38, 78) and ends 64 units above the bottom of the frame: the margin of 16
  // plus the foot of 48.
  const double paperW = w - 2 * paperX, paperH = h - paperY - kMargin - kFoot;
  g.beginFill(kOutline);
  g.drawRoundRect(paperX - 3, paperY - 3, paperW + 6, paperH + 6, 22, 22);
  g.endFill();
  g.beginFill(kPaper);
  g.drawRoundRect(paperX, paperY, paperW, paperH, 18, 18);
  g.endFill();

  title_ = label(SStrings::getString("strAchievements"), 30, kYellow);
  title_->filters({std::make_shared<rt::GlowFilter>(kOutline, 1, 4, 4, 8)});
  title_->x((w - title_->width()) / 2);
  // Centres the title at 50, midway between the top of the wood at 22 and the top of the paper at
  // 78.
  title_->y(kMargin + kBand / 2 - title_->height() / 2 + kRing / 2);
  addChild(title_);

  // Two columns on the paper; one size for every row, the largest that fits.
  const size_t perColumn = (rows_.size() + 1) / 2;
  // Three pads are taken off: one at each side and one between the columns.
  const double columnW = (paperW - 3 * kRowPad) / 2;
  // Without rows the height is 0, which avoids a division by zero.
  const double rowH = perColumn ? (paperH - 2 * kRowPad) / static_cast<double>(perColumn) : 0;
  fields_.clear();
  marks_.clear();
  for (const Row& row : rows_) {
    marks_.push_back(label(row.unlocked ? kUnlockedMark : kLockedMark, kLargestRow, row.unlocked ? kGold : kInkLocked));
    fields_.push_back(label(row.title, kLargestRow, row.unlocked ? kInk : kInkLocked));
  }
  rowSize_ = kLargestRow;
  // Taken from the largest size and not changed by the shrinking, so the titles keep the same
  // indent of 23.8 units at every row size.
  const double markW = kLargestRow * 1.4;
  auto widest = [&] {
    double widest = 0;
    for (const auto& f : fields_) widest = std::max(widest, f->width());
    return widest;
  };
  // A row needs 1.6 times its text size in height: with 25 units per row the loop passes 16 (25.6)
  // and can stop at 15.5 (24.8). The widest title counts for all rows, and the size goes no lower
  // than 12.
  while (rowSize_ > kSmallestRow && (markW + widest() > columnW || rowSize_ * 1.6 > rowH)) {
    rowSize_ -= 0.5;
    for (const auto& f : fields_) f->size(rowSize_);
    for (const auto& m : marks_) m->size(rowSize_);
  }
  for (size_t i = 0; i < fields_.size(); ++i) {
    const auto& field = fields_[i];
    const auto& mark = marks_[i];
    const size_t column = i < perColumn ? 0 : 1;
    const size_t line = column == 0 ? i : i - perColumn;
    const double top = paperY + kRowPad + rowH * static_cast<double>(line);
    const double left = paperX + kRowPad + static_cast<double>(column) * (columnW + kRowPad);
    mark->x(left);
    mark->y(top + (rowH - mark->height()) / 2);
    field->x(left + markW);
    field->y(top + (rowH - field->height()) / 2);
    // The first line of a column gets no rule above it; the others get one centred on the border
    // between two rows.
    if (line > 0) {
      g.beginFill(kPaperLine);
      g.drawRect(left, top - 0.5, columnW, 1);
      g.endFill();
    }
    addChild(mark);
    addChild(field);
  }

  legend_ = label(std::string(kUnlockedMark) + " " + SStrings::getString("strAchievementUnlocked") + "     " +
                      kLockedMark + " " + SStrings::getString("strAchievementLocked") + "     " +
                      SStrings::getString("strAchievementsClose"),
                  16, kPaper);
  legend_->x((w - legend_->width()) / 2);
  // Centres the legend between the lower edge of the paper's outline and the lower edge of the
  // wood.
  legend_->y(paperY + paperH + 3 + (h - kMargin - kRing - (paperY + paperH + 3) - legend_->height()) / 2);
  addChild(legend_);

  // The view lies over the stage itself: fit the design frame to it.
  scaleX(scale);
  scaleY(scale);
  x(view.x);
  y(view.y);
  addEventListener(rt::MouseEvent::CLICK, this, &LocalGameServiceView::OnClick);
  OWindow::Init();
}

void LocalGameServiceView::Free() {
  // Lets go of the texts and the drawing before the base class is freed; rows_ and onClose_ are
  // kept.
  fields_.clear();
  marks_.clear();
  title_.reset();
  legend_.reset();
  graphics().clear();
  OWindow::Free();
}

void LocalGameServiceView::OnClick(rt::MouseEvent&) {
  if (onClose_) onClose_();
}
