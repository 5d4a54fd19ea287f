#pragma once
// The results after a won level: the moves, a title by the stars of this
// finish, the stars flying into their slots with a bell each, a happy cat
// that stops in a pose by the stars (a tap on it when stopped plays it
// again), and a record badge when the finish lowered the level's best moves
// or was a super solution. Next, Replay and Levels leave; the achievements
// view and the two shares leave it open. Buttons act on the click.
//
// Layout cells written before the rows are built: the moves label (row 0,
// element 5), the moves (row 1, element 5), the title (row 2, element 4)
// and the record text (row 3, element 4, only on a record).
#include <memory>
#include <string>
#include <vector>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/effects/FinalAnimation.h"
#include "game/util/LevelInfoCustom.h"
#include "game/util/SMovieBitmap.h"
#include "game/windows/HostedWindow.h"
#include "game/windows/OWBanner.h"
#include "runtime/display/MouseEvent.h"

class OWResults : public HostedWindow<OWindow> {
 public:
  // The cat's stop frame by the stars of the finish.
  static inline const std::vector<int> framesStar = {21, 20, 19, 18};
  // The landing star's bell by its index.
  static inline const std::vector<std::string> soundsStars = {"bells1", "bells2", "bells3"};
  // Queues the happy cat's clip to be drawn ahead (ClipCache).
  static void WantClips(const std::shared_ptr<GameHost>& host);

  OWResults(rt::Value rows, std::shared_ptr<GameHost> host);

  std::shared_ptr<LevelInfoCustom> currentLevel;
  std::shared_ptr<OButton> iNextLevel, iReplay, iLevels, iGoogleGame, iSendTwitter, iSendFaceBook;
  std::shared_ptr<rt::DisplayObject> iRecord;
  std::shared_ptr<rt::DisplayObject> record;
  std::shared_ptr<SMovieBitmap> cat;
  std::shared_ptr<FinalAnimation> finalAnimation;
  // The advertising cover opened by Next in place of the next level, or none.
  std::shared_ptr<OWBanner> iBanner;
  std::shared_ptr<rt::DisplayObject> bg;
  std::vector<std::string> textWin;
  std::vector<std::string> textRecord;

  void Init() override;
  void Free() override;
  // Whether the cat is still being watched for its stop frame.
  bool watchingCat() const { return watchingCat_; }

 protected:
  void Constructed() override;
  void BindFields(OFieldTable& table) override;

 private:
  void addBackground();
  void addCat();
  void showRecord();
  void addStars();
  void watchCat(bool on);
  void onCatFrame(rt::Event&);
  void OnClick(rt::MouseEvent& event);
  void nextLevel();
  // Whether Next opens the advertising cover rather than the next level.
  bool offersBanner() const;
  void leaveFor(int id);

  bool watchingCat_ = false;
};
