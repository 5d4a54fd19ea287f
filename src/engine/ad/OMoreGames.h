#pragma once
// The cross-promotion window: a full-screen window above the (locked)
// application that shows the game's own title and icon, one featured entry of
// the ad list with its large picture, a Play button and a paged strip of the
// other entries as icons with captions.
//
//   std::shared_ptr<OIObject> w = OMoreGames::Make("Gnawbright");
//   stage.addChild(w);         // the support system puts it above the application
//   ...                        // every frame: !w->prVisible() -> remove, Free, unlock
//
// It lays itself out in its own frame of 800 x 600 units when the stage is
// wider than high, else 600 x 800 (a square stage is portrait), scaled to fit
// and centred. The background and the close button show at once; the body
// shows when the first strip icon arrives (at once without a strip). A tap on
// the featured picture or a strip icon reports "click_moregames" and opens the
// entry's link in the browser; the close button, the Play button ("back to
// the game") and the back key hide the window, which leaves the screen at
// once. Pictures load after construction; nothing is reported inside it.
#include <memory>
#include <string>
#include <vector>

#include "engine/interface/OWindow.h"
#include "runtime/display/Point.h"

namespace rt {
class Bitmap;
class BitmapData;
class FileLoader;
class KeyboardEvent;
class MovieClip;
class Shape;
class Sprite;
class TextField;
class TimeTween;
}  // namespace rt

class OMoreGames : public OWindow {
 public:
  // Sizes in the window's units.
  static constexpr double kIconSize = 113;     // strip icons and the own icon
  static constexpr double kScreenWidth = 512;  // the featured picture
  static constexpr double kScreenHeight = 256;
  static constexpr double iIconIndent = 20;
  static constexpr double kIconPitch = kIconSize + iIconIndent;  // 133
  static constexpr int iPageLength = 4;
  static constexpr double kPageWidth = kIconPitch * iPageLength;  // 532
  static constexpr double iSensitivity = 40;                      // pixels of travel between a tap and a drag
  static constexpr double filterX = 10;
  static constexpr double filterY = 10;
  static constexpr double kDotPitch = 45;
  static constexpr double kSlideSeconds = 0.7;
  static inline const std::string ASPECT_RATIO_LANDSCAPE = "landscape";
  static inline const std::string ASPECT_RATIO_PORTRAIT = "portrait";
  static inline const std::string kLandscapeLibrary = "moregames";
  static inline const std::string kPortraitLibrary = "moregames_portrait";
  static inline const std::string kOwnIcon = "icons/256.png";

  // What the support system constructs: a built window for the game's title.
  static std::shared_ptr<OIObject> Make(const std::string& gameName);

  explicit OMoreGames(std::string gameName);
  ~OMoreGames() override;

  // Builds the whole window for the stage's size and starts the picture loads.
  void Init() override;
  // Stops the loads, the slide and every listener, and drops the content.
  void Free() override;

  // The state, read by tests and the support system.
  std::shared_ptr<rt::Sprite> spWindow;  // the body
  std::shared_ptr<rt::Sprite> iCancel;
  std::shared_ptr<rt::Sprite> spBg;
  std::shared_ptr<rt::MovieClip> iPlay;
  std::shared_ptr<rt::BitmapData> iBmData;  // the flattened strip
  rt::Value screenGame;                     // the featured record, or null
  std::string gameName;
  std::string aspectRatio;
  double windowScale = 1;
  double lastX = 0;
  unsigned iCurrentPage = 0;
  int numberOfPages = 0;
  unsigned iconsLoaded = 0;
  int windowLocalWidth = 800;
  int windowLocalHeight = 600;
  std::shared_ptr<rt::TimeTween> tween;
  std::vector<rt::Value> games;  // the strip's records in display order
  std::shared_ptr<rt::Sprite> iImageContainer;
  std::shared_ptr<rt::Sprite> spPages;  // the dot row
  std::shared_ptr<rt::Shape> iMask;
  std::shared_ptr<rt::Sprite> spGameList;  // the strip's holder, in the body until every icon arrived

  // Shows page `page` (limited to the pages there are), sliding when `animated`.
  void ShowPage(unsigned page, bool animated);
  // Whether the strip has left the body (every icon arrived); its container
  // then measures in pixels.
  bool StripInPixels() const { return stripMoved_; }

 private:
  void Build();
  void LayoutBackground(double stageW, double stageH);
  void FillBody();
  void BuildStrip();
  void OnIconArrived();
  void Flatten();
  void FitPlayLabel(rt::TextField& field);
  void LoadInto(const std::shared_ptr<rt::FileLoader>& loader, const std::shared_ptr<rt::Sprite>& holder,
                const std::string& path, double width, double height, const std::string& failure, bool counts);
  void OpenEntry(const rt::Value& record, int position);
  void Hide();

  void OnKeyDown(rt::KeyboardEvent& e);
  void OnStripDown(rt::MouseEvent& e);
  void OnStageMove(rt::MouseEvent& e);
  void OnStageUp(rt::MouseEvent& e);
  void OnScreenDown(rt::MouseEvent& e);
  void OnScreenUp(rt::MouseEvent& e);
  void OnPlayDown(rt::MouseEvent& e);
  void OnPlayClick(rt::MouseEvent& e);
  void OnCloseClick(rt::MouseEvent& e);

  std::string Library() const;
  rt::Stage* ListenedStage() const;

  std::shared_ptr<rt::FileLoader> iconLoader;
  std::shared_ptr<rt::FileLoader> screenLoader;
  std::vector<std::shared_ptr<rt::FileLoader>> iconLoaders_;
  std::shared_ptr<rt::Sprite> spGameScreen_;
  rt::Point iPoint;         // the stage point of the last press on the featured picture
  double pressOffset_ = 0;  // the pointer's distance from the strip's left edge at the press
  double cellHeight_ = 0;   // the strip's height in units
  bool dragging_ = false;
  bool stripMoved_ = false;
  // Held weakly: the window can outlive the stage at the end of the process.
  std::weak_ptr<rt::EventDispatcher> keyStage_;
};
