#pragma once
// The story: full-height comic pages that cross-fade one into the next (1 s
// of real time), every 5000 ms or at a tap on a page that is not fading,
// with the title art fading in and out over the first page and the story's
// own music. The last page closes the story, and Skip closes it at once.
// Pages are as high as the design frame, or where that would cut their sides
// (screens narrower than the page) as wide as the screen.
#include <memory>
#include <vector>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/TimeTween.h"
#include "runtime/tween/Tween.h"

class NavigationHost;

class OWComics : public HostedWindow<OWindow> {
 public:
  static constexpr int kPageTime = 5000;
  static constexpr double kFadeSeconds = 1;
  static constexpr int kTitleInFrames = 150;
  static constexpr int kTitleOutFrames = 75;
  // The pages' own paper colour, so that a page narrower or shorter than
  // the window runs on into the fill with no bars beside it.
  static constexpr uint32_t kFill = 0xF6E7C8;
  // The pages end above the Skip text (its box's top is at y 530), so that
  // it never stands on a panel's frame.
  static constexpr double kPagesBottom = 526;
  // Where the title stands on the first page, in page units: centred in its
  // big panel, near its top.
  static constexpr double kTitleX = 130, kTitleY = 40;

  // After the story's music (the host's note comicsMusicPlayed), the menu's
  // music again; nothing otherwise.
  static void restoreMenuMusic(NavigationHost& host);

  // Drawing the first page and the title costs the story's opening frame
  // some 45 ms: the start-up draws them ahead, each in a frame of its own,
  // at the size the window will draw them, and the window takes them when
  // they match (the host's note comicsOpening).
  static void PrepareFirstPage(GameHost& host);
  static void PrepareTitle(GameHost& host);

  using HostedWindow::HostedWindow;

  std::shared_ptr<rt::MovieClip> comics;  // measures the pages; never shown
  std::vector<std::shared_ptr<rt::Bitmap>> frames;
  int currentFrame = 0;
  int timeNextFrame = kPageTime;
  std::shared_ptr<rt::Timer> timeOutId;
  std::shared_ptr<OButton> iYes;
  std::shared_ptr<rt::DisplayObject> nameGame;
  std::shared_ptr<rt::Tween> tweenAlpha;
  std::shared_ptr<rt::Sprite> comicsLayer, nameGameLayer;
  // Holds the title layer: it fades with the first page when that page is
  // turned, while the layer keeps its own fade in and out.
  std::shared_ptr<rt::Sprite> titleOnPage;
  // Only the first page is drawn as the story opens; the others one a frame
  // after it, or at once when they are due first.
  size_t pagesDrawn = 0;
  // The scale the pages are drawn at: the page height's fit, times the fit
  // to the screen, so that each page bitmap shows at its own size.
  double pageScale = 1;
  int pageWidth = 1, pageHeight = 1;  // the pages' bitmaps, in pixels
  double pageX = 0, pageY = 0;        // where they stand, in pixels

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;
  void Free() override;

  // The advance: the next page, or the end after the last one.
  void nextFrame();
  // Whether a cross-fade runs.
  bool Fading() const;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  void playMusic();
  void createComics();
  // Where and how large the pages of `comics` stand (it is scaled to the
  // frame's height on the way): the scale to draw them at and the bitmaps'
  // place and size in pixels.
  struct PageLayout {
    double scale = 1, x = 0, y = 0;
    int width = 1, height = 1;
  };
  static PageLayout LayPages(GameHost& host, rt::MovieClip& comics);
  static void fitToScreen(GameHost& host, rt::DisplayObject& page);
  static std::shared_ptr<rt::BitmapData> DrawPageBitmap(GameHost& host, int page, const PageLayout& layout);
  static std::shared_ptr<rt::BitmapData> DrawTitle(GameHost& host, double scale);
  // Draws the first page not drawn yet; false when all are.
  bool DrawPage();
  void OnDrawFrame(rt::Event& event);
  void addNameGame();
  void KillFades();
  void OnPageTimer(rt::Event& event);
  void OnPageClick(rt::MouseEvent& event);
  void TitleShown(rt::Event& event);

  std::vector<std::shared_ptr<rt::TimeTween>> fades_;
};
