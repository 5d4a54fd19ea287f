/*
 * Runs the game on a headless platform so that a test can step it, look at its stage and press on
 * it. The constructor resets the statics, then sets the content and storage folders, the desktop
 * services and the platform; Create puts a root on that stage, and the calls that use root_
 * unchecked need it first. Waits are built on StepUntil and searches on one walk of the display
 * tree. The screen walks at the end join waits, searches and taps, and stop at the first step that
 * fails.
 */
#include "ShippedGame.h"

#include <algorithm>
#include <cmath>

#include "StaticReset.h"
#include "app/UI.h"
#include "engine/interface/OApplication.h"
#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/GameHost.h"
#include "game/board/Cell.h"
#include "game/util/Scroller.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWSelectPack.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/Storage.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace {

// Visits a parent before its children and siblings in child order, which gives the back-to-front
// list that Find relies on. A hidden or fully transparent object ends its branch, since nothing
// below it can be shown.
void collect(rt::DisplayObject& o, const ShippedGame& game, const ShippedGame::Match& match,
             std::vector<rt::DisplayObject*>& out) {
  if (!o.visible() || o.alpha() <= 0) return;
  if (match(o) && game.Shown(o)) out.push_back(&o);
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o))
    for (const auto& child : c->children()) collect(*child, game, match, out);
}

// A text field answers for itself; a container asks its visible children, at any depth. The text
// must be equal as a whole, so "Play" does not match "Play again".
bool holdsText(const rt::DisplayObject& o, const std::string& text) {
  if (auto* t = dynamic_cast<const rt::TextField*>(&o)) return t->visible() && t->text() == text;
  if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
    for (const auto& child : c->children())
      if (child->visible() && holdsText(*child, text)) return true;
  return false;
}

}  // namespace

ShippedGame::ShippedGame(Options options) : options_(std::move(options)) {
  // Comes before the content root is set, because the reset points the assets back at the default
  // folder.
  test_support::ResetStatics();
  if (!options_.content.empty()) rt::AssetFiles::instance().root(options_.content);
  rt::Storage::setDirectory(options_.storage);
  auto services = std::make_unique<rt::HeadlessDesktopServices>();
  services->info.languages = {options_.language};
  services->info.os = options_.os;
  // The plain pointer is taken before the move, as install receives the ownership and the local
  // unique_ptr is empty afterwards.
  desktop_ = services.get();
  rt::DesktopServices::install(std::move(services));
  platform_ = std::make_unique<rt::HeadlessPlatform>(options_.width, options_.height);
}

ShippedGame::~ShippedGame() {
  // End still uses the platform's stage, so the platform goes after it. The second reset also
  // undoes the content folder that End sets again.
  End();
  platform_.reset();
  test_support::ResetStatics();
}

void ShippedGame::End() {
  // Without a root this part is skipped, so End may run before Create or a second time from the
  // destructor.
  if (root_) {
    root_->Close();  // the program's own way out
    root_->Free();
  }
  root_.reset();
  platform_->stage().removeChildren();
  test_support::ResetStatics();
  // The reset has just chosen the default assets; a root created after End needs the test's folder
  // again.
  if (!options_.content.empty()) rt::AssetFiles::instance().root(options_.content);
}

rt::Stage& ShippedGame::stage() { return platform_->stage(); }

void ShippedGame::Create(WindowMaker windows) {
  root_ = OApplication::CreateOnStage<Coilrun>(stage());
  // The host belongs to the root, so the pinned function is handed over anew for each root, before
  // its first frame. With nothing pinned the host's own setting stays.
  if (menuRandom_) root_->Host()->Notes().menuRandom = menuRandom_;
  if (windows) root_->iCreateWindow = std::move(windows);
}

bool ShippedGame::Start(int maxFrames) {
  Create();
  return StepUntil([this] { return Coilrun::isStartGame && root_->iWindow; }, maxFrames);
}

void ShippedGame::Step(int frames) { platform_->step(frames); }

void ShippedGame::Frame(int gapMs) {
  // The whole gap passes in one jump before a single frame, so the game sees one late frame and
  // not several regular ones.
  platform_->clock().advance(gapMs);
  rt::FrameLoop::instance().runFrame();
}

void ShippedGame::StepFor(int ms) {
  // Whole frames are run, so the clock may pass the mark: if a frame took 20 ms, a wait of 50
  // would end at 60. Zero or less runs no frame.
  const int32_t until = platform_->clock().now() + ms;
  while (platform_->clock().now() < until) Step();
}

bool ShippedGame::StepUntil(const std::function<bool()>& done, int maxFrames) {
  // The condition is tested before each frame and once more after the last: a limit of 3 gives up
  // to four tests and three frames, and a limit of 0 still tests once.
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

bool ShippedGame::IdleUntil(const std::function<bool()>& done, int maxFrames) {
  auto& loop = rt::FrameLoop::instance();
  // The hook is copied before it is cleared, so that drawing resumes as it was once the wait ends,
  // whether or not the condition held.
  const std::function<void()> draw = loop.renderHook();
  loop.setRenderHook({});
  const bool held = StepUntil(done, maxFrames);
  loop.setRenderHook(draw);
  return held;
}

int ShippedGame::CurrentId() const { return root_ && root_->iWindow ? root_->WindowId(root_->iWindow.get()) : -1; }

bool ShippedGame::WaitForWindow(int id, int maxFrames) {
  return StepUntil(
      [&] {
        // The id is compared first because a match with a real id proves there is a window to
        // question; do not pass -1.
        return CurrentId() == id && root_->iWindow->prVisible() && root_->iWindow->prActive() &&
               !root_->iWindow->prAnimation();
      },
      maxFrames);
}

OWindow* ShippedGame::OpenWindow(int id, int settle) {
  Coilrun& root = *root_;
  root.prMenuItem(id);
  if (root.iWindow) root.iWindow->prVisible(false);
  // The result is ignored: a window that opens another over itself may never be seen here as the
  // current one, and the search of the layer below can still find it.
  StepUntil([&] { return root.iWindow && root.WindowId(root.iWindow.get()) == id && !root.iWindow->prAnimation(); },
            300);
  Step(settle);
  for (int i = 0; i < root.iLayerWindow->numChildren(); ++i) {
    auto* w = dynamic_cast<OWindow*>(root.iLayerWindow->getChildAt(i).get());
    if (w && root.WindowId(w) == id) return w;
  }
  return nullptr;
}

bool ShippedGame::Shown(const rt::DisplayObject& o) const {
  // An object off this stage can have visible ancestors throughout, so the stage is checked before
  // the climb.
  if (o.stage() != &platform_->stage()) return false;
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->alpha() <= 0) return false;
  return true;
}

std::vector<rt::DisplayObject*> ShippedGame::FindAll(const Match& match) const {
  std::vector<rt::DisplayObject*> out;
  collect(platform_->stage(), *this, match, out);
  return out;
}

rt::DisplayObject* ShippedGame::Find(const Match& match) const {
  auto all = FindAll(match);
  // The last match is the frontmost; when a parent and its child both match, the child wins.
  return all.empty() ? nullptr : all.back();
}

rt::DisplayObject* ShippedGame::FindNamed(const std::string& name) const {
  return Find([&](const rt::DisplayObject& o) { return o.name() == name; });
}

rt::DisplayObject* ShippedGame::FindText(const std::string& text) const {
  return Find([&](const rt::DisplayObject& o) {
    auto* t = dynamic_cast<const rt::TextField*>(&o);
    return t && t->text() == text;
  });
}

OButton* ShippedGame::FindButton(const std::string& text) const {
  if (auto* b = Find<OButton>([&](const OButton& b) { return holdsText(b, text); })) return b;
  // A caption drawn beside its button: the button lying over the text.
  const rt::DisplayObject* caption = FindText(text);
  if (!caption) return nullptr;
  // The button is chosen by its bounding rectangle around the caption's middle, not by where it
  // takes presses.
  const rt::Point middle = Centre(Bounds(*caption));
  return Find<OButton>([&](const OButton& b) { return Bounds(b).contains(middle.x, middle.y); });
}

std::vector<OButton*> ShippedGame::Buttons() const {
  std::vector<OButton*> out;
  for (auto* o : FindAll([](const rt::DisplayObject& o) { return dynamic_cast<const OButton*>(&o) != nullptr; }))
    out.push_back(static_cast<OButton*>(o));
  return out;
}

rt::Rectangle ShippedGame::Bounds(const rt::DisplayObject& o) const { return o.getBounds(&platform_->stage()); }

bool ShippedGame::Hits(const rt::DisplayObject& o, rt::Point at) {
  auto target = stage().hitTarget(at.x, at.y);
  // The hit may land on a child of the object, so the climb accepts any descendant. Something else
  // lying in front gives false.
  for (const rt::DisplayObject* p = target.get(); p; p = p->parent())
    if (p == &o) return true;
  return false;
}

bool ShippedGame::PressPoint(const rt::DisplayObject& o, rt::Point& at) {
  // Within the part of the bounds on the stage, the point nearest the
  // middle that a press reaches.
  rt::Rectangle r = Bounds(o);
  const double left = std::max(r.x, 0.0), top = std::max(r.y, 0.0);
  const double right = std::min(r.right(), double(options_.width)),
               bottom = std::min(r.bottom(), double(options_.height));
  if (right <= left || bottom <= top) return false;
  const rt::Point middle = {(left + right) / 2, (top + bottom) / 2};
  std::vector<rt::Point> tries;
  // Thirteen points each way, at the centres of equal parts, so none falls on an edge: across a
  // width of 130 they lie 5, 15 and so on up to 125 from the left.
  constexpr int kSteps = 12;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j)
      tries.push_back(
          {left + (right - left) * (0.5 + i) / (kSteps + 1), top + (bottom - top) * (0.5 + j) / (kSteps + 1)});
  // Nearest to the middle first; the stable sort keeps points at equal distance in grid order, so
  // the same layout gives the same choice.
  std::stable_sort(tries.begin(), tries.end(), [&](const rt::Point& a, const rt::Point& b) {
    return std::hypot(a.x - middle.x, a.y - middle.y) < std::hypot(b.x - middle.x, b.y - middle.y);
  });
  tries.insert(tries.begin(), middle);
  for (const rt::Point& p : tries)
    if (Hits(o, p)) {
      // The caller's point is written only on success.
      at = p;
      return true;
    }
  return false;
}

void ShippedGame::Tap(rt::Point at) {
  platform_->pointerMove(at.x, at.y);
  platform_->pointerDown(at.x, at.y);
  // The frame between press and release lets the game run once with the pointer held down.
  Step();
  platform_->pointerUp(at.x, at.y);
  Step();
}

bool ShippedGame::Tap(const rt::DisplayObject& o) {
  rt::Point at;
  if (!PressPoint(o, at)) return false;
  Tap(at);
  return true;
}

void ShippedGame::Drag(const std::vector<rt::Point>& through, int movesPerLeg) {
  if (through.empty()) return;
  platform_->pointerMove(through.front().x, through.front().y);
  platform_->pointerDown(through.front().x, through.front().y);
  Step();
  for (size_t i = 1; i < through.size(); ++i) {
    const rt::Point a = through[i - 1], b = through[i];
    for (int k = 1; k <= movesPerLeg; ++k) {
      // With four moves from x 0 to 100 the pointer goes to 25, 50, 75 and 100, so each leg ends
      // exactly on its given point.
      const double f = double(k) / movesPerLeg;
      platform_->pointerMove(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
      Step();
    }
  }
  platform_->pointerUp(through.back().x, through.back().y);
  Step();
}

void ShippedGame::Key(unsigned keyCode) {
  platform_->keyDown(keyCode);
  Step();
  platform_->keyUp(keyCode);
  Step();
}

bool ShippedGame::SkipStory() {
  if (!WaitForWindow(UI::miComics)) return false;
  auto* story = Window<OWComics>();
  return story && story->iYes && Tap(*story->iYes) && WaitForWindow(UI::miMenu);
}

bool ShippedGame::ToLevelGrid(int pack) {
  auto* menu = Window<OWMenu>();
  if (!menu || !menu->iPlay || !Tap(*menu->iPlay) || !WaitForWindow(UI::miSelectPack)) return false;
  // Looked up only after the wait, when the pack screen has become the current window.
  auto* packs = Window<OWSelectPack>();
  return packs && packs->scroller && TapTile(*packs->scroller, pack) && WaitForWindow(UI::miSelectLevel);
}

bool ShippedGame::TapTile(const Scroller& strip, int index) {
  if (!strip.strip() || index < 0 || index >= static_cast<int>(strip.itemsRects.size())) return false;
  const rt::Rectangle place = strip.itemsRects[index];
  // Tile rectangles are in the strip's own coordinates, so both corners are converted before
  // clipping. A tile from x 700 to 900 on a stage 800 wide is tapped at 750.
  const rt::Point a = strip.strip()->localToGlobal({place.x, place.y});
  const rt::Point b = strip.strip()->localToGlobal({place.right(), place.bottom()});
  const double left = std::max(a.x, 0.0), right = std::min(b.x, double(options_.width));
  const double top = std::max(a.y, 0.0), bottom = std::min(b.y, double(options_.height));
  if (left >= right || top >= bottom) return false;
  Tap({(left + right) / 2, (top + bottom) / 2});
  return true;
}

bool ShippedGame::CellPoint(int row, int col, rt::Point& at) const {
  // A cell without a hit area is passed over even when its row and column match.
  auto* cell = Find<Cell>([&](const Cell& c) { return c.Row() == row && c.Col() == col && c.hitArea(); });
  if (!cell) return false;
  at = Centre(Bounds(*cell));
  return true;
}

bool ShippedGame::PlayDrags(const std::vector<MouseDrag>& drags, int movesPerLeg, int settle) {
  for (const MouseDrag& d : drags) {
    std::vector<rt::Point> points;
    for (auto [row, col] : d.cells) {
      rt::Point at;
      // The drag's points are all found before the press, so a missing cell leaves no drag half
      // made; earlier drags stay played.
      if (!CellPoint(row, col, at)) return false;
      points.push_back(at);
    }
    Drag(points, movesPerLeg);
    Step(settle);
  }
  return true;
}
