/*
 * Exercises the game service client against a local service, from sign-in through unlocks and
 * queued views to the achievements view on a headless stage. Answers arrive on a later frame, so
 * the tests make a request, advance with frame() and then look at the service, the captured trace
 * or the input lock. The connection is switched with online(), and its state when a client is
 * created decides whether that client signs in by itself. The achievements view closes on a click,
 * which also has to release the lock.
 */
#include "game/util/gamecenter/SGameCenterGoogle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/utils/OTrace.h"
#include "../ProgressFixture.h"
#include "engine/utils/SStrings.h"
#include "game/util/SConfigLoader.h"
#include "game/util/gamecenter/LocalGameServiceView.h"
#include "gnaw/SourcePaths.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace {

class SGameCenterGoogleTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    platform = std::make_unique<rt::HeadlessPlatform>(800, 600);
    rt::setClock(clock);  // the fixture's clock, not the platform's
    // The global keeps a plain pointer to a stage that the platform owns, so it is good only while
    // the platform lives.
    OGlobal::prStage(&platform->stage());
  }
  void TearDown() override {
    // The views leave the stage before the platform that owns it is destroyed, and the base
    // fixture is torn down last.
    platform->stage().removeChildren();
    platform.reset();
    ProgressFixture::TearDown();
  }
  // Null while no view is open, which the tests use to tell whether one was shown or closed.
  std::shared_ptr<LocalGameServiceView> view() const { return service->view(); }
  // The centre of the 800 by 600 stage.
  void clickView() { platform->click(400, 300); }

  // The shipped texts of a language over the fixture's.
  static void addShippedTexts(const std::string& language) {
    // Binary mode hands the parser the bytes of the file without newline translation.
    std::ifstream in(std::string(GNAW_TEST_DATA) + "/../../content/localized/" + language + "/text.xml",
                     std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    SStrings::AddStrings(rt::XmlDocument::parse(file.str()).root());
  }

  std::unique_ptr<rt::HeadlessPlatform> platform;
  OTrace::Capture trace;
};

TEST_F(SGameCenterGoogleTest, SignsInAtCreationOnlyWhenConnected) {
  online(false);
  SGameCenterGoogle offline;
  frame();
  // Support depends on the service being there, not on the connection, so an offline client still
  // counts as supported.
  EXPECT_TRUE(offline.supported());
  EXPECT_FALSE(service->isSignedIn());
  EXPECT_TRUE(trace.contains("[SGameCenterGoogle] no internet connection at user auth"));

  online(true);
  SGameCenterGoogle connected;
  std::string player;
  // The callback is handed over before the frame that delivers the sign-in answer.
  connected.Authenticate([&](const std::string& id) { player = id; }, {});
  frame();
  EXPECT_TRUE(service->isSignedIn());
  EXPECT_EQ(player, LocalGameService::kPlayerId);
  EXPECT_TRUE(trace.contains("[SGameCenterGoogle] auth player:local-player"));
}

TEST_F(SGameCenterGoogleTest, AnUnlockWhileSignedOutIsDroppedAndAsksForASignIn) {
  // Created offline so that it does not sign in by itself. The connection returns before the
  // unlock, which lets the sign-in that the unlock starts succeed.
  online(false);
  SGameCenterGoogle client;
  online(true);
  client.SendAchievements("a");
  EXPECT_TRUE(trace.contains("[SGameCenterGoogle] Not signed in!"));
  frame();
  EXPECT_TRUE(service->isSignedIn());  // the set-up of the unlock asked again
  // Unlike a view request, the unlock is not queued: it has to be sent again once signed in.
  EXPECT_TRUE(service->unlocked().empty());
  client.SendAchievements("a");
  frame();
  EXPECT_TRUE(service->unlocked().contains("a"));
}

TEST_F(SGameCenterGoogleTest, ViewRequestsWhileSignedOutWaitOnePerSignIn) {
  online(false);
  SGameCenterGoogle client;
  client.ShowAchievements();
  client.ShowAchievements();
  EXPECT_EQ(client.queuedCalls(), 2u);
  // Taken by hand so that the failing sign-ins have a lock to release.
  OGlobal::Lock(false);
  frame();  // both sign-ins fail offline: the lock goes, the queue stays
  EXPECT_FALSE(OGlobal::IsLock());
  EXPECT_EQ(client.queuedCalls(), 2u);
  EXPECT_EQ(view(), nullptr);

  online(true);
  // A successful sign-in takes one request off the queue, so the count goes from 2 to 1 here and
  // to 0 at the next sign-in.
  client.Authenticate({}, {});
  frame();
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(client.queuedCalls(), 1u);
  // The first view has to go before the next sign-in, otherwise a view found afterwards could
  // still be the old one.
  clickView();
  frame();  // the view closes: dismissed
  EXPECT_EQ(view(), nullptr);
  client.Authenticate({}, {});
  frame();
  EXPECT_NE(view(), nullptr);
  EXPECT_EQ(client.queuedCalls(), 0u);
}

TEST_F(SGameCenterGoogleTest, EveryAnswerReleasesTheInputLock) {
  SGameCenterGoogle client;
  // Completes the sign-in started at creation, so the requests below go to the service and not to
  // the queue or a new sign-in.
  frame();
  const std::function<void()> requests[] = {
      [&] { client.SendAchievements("x"); },        // unlocked
      [&] { client.SendScoreToGameCenter(12); },    // score submitted
      [&] { client.ShowLeaderBoardGameCenter(); },  // leaderboard closed
  };
  for (const auto& request : requests) {
    OGlobal::Lock();  // as a share takes it, with the blocker
    request();
    // The request itself must not release the lock; that comes with the answer on the next frame.
    EXPECT_TRUE(OGlobal::IsLock());
    frame();
    EXPECT_FALSE(OGlobal::IsLock());
    EXPECT_EQ(OGlobal::LockBlocker(), nullptr);
  }
}

TEST_F(SGameCenterGoogleTest, WithoutTheServiceNothingIsAskedFor) {
  GameServiceClient::install(nullptr);
  SGameCenterGoogle unsupported;
  EXPECT_FALSE(unsupported.supported());
  unsupported.ShowAchievements();
  unsupported.SendAchievements("a");
  EXPECT_EQ(unsupported.queuedCalls(), 0u);
  EXPECT_TRUE(trace.contains("[SGameCenterGoogle] the online game service is not supported on this platform"));

  // With no factory at all, requests are quietly ignored. With a factory that yields no client,
  // the service is also unsupported, but sending an unlock throws.
  GameServiceClient::install([] { return std::shared_ptr<GameServiceClient>(); });  // creation fails
  SGameCenterGoogle failed;
  EXPECT_FALSE(failed.supported());
  EXPECT_THROW(failed.SendAchievements("a"), std::runtime_error);  // the registry catches it
}

TEST_F(SGameCenterGoogleTest, TheViewListsEveryAchievementWithItsStateAndReleasesTheLockWhenClosed) {
  addShippedTexts("en");
  // Added after the shipped texts so that these names win: row 10 reads Pantry here, and Kitchen
  // with the shipped English texts alone.
  SStrings::AddStrings(SConfigLoader::getXMLFile("text_en"));  // the fixture's pack names
  achievements().init();
  frame();
  achievements().addSuperSolution();
  // The unlock has to be answered before the view opens, since the last row is expected to carry
  // the unlocked mark.
  frame();
  achievements().showAchivments();
  ASSERT_NE(view(), nullptr);
  EXPECT_TRUE(OGlobal::IsLock());
  const auto& rows = view()->rowFields();
  const auto& marks = view()->rowMarks();
  ASSERT_EQ(rows.size(), 20u);
  ASSERT_EQ(marks.size(), 20u);
  EXPECT_EQ(rows.back()->text(), "Better than our solution: 1");
  EXPECT_EQ(marks.back()->text(), LocalGameServiceView::kUnlockedMark);
  EXPECT_EQ(rows.front()->text(), "Levels won in under 15 s: 5");
  EXPECT_EQ(marks.front()->text(), LocalGameServiceView::kLockedMark);
  EXPECT_EQ(rows[10]->text(), "Pack complete: Pantry");
  // Half a second without a click must leave both the view and its lock in place.
  frame(500);
  EXPECT_TRUE(OGlobal::IsLock());
  clickView();
  frame(17);  // closed on the next frame, long before the timer
  EXPECT_FALSE(OGlobal::IsLock());
  EXPECT_EQ(platform->stage().numChildren(), 0);
}

// In every language the view speaks that language, pack names included, and
// every row stays in its column on the panel's paper at one readable size.
TEST_F(SGameCenterGoogleTest, TheViewSpeaksEveryLanguageAndKeepsItsRowsInTheirColumns) {
  // The French pack row has a no-break space before its colon, written as an escape because it
  // looks like an ordinary space.
  const struct {
    const char* language;
    const char* title;
    const char* pack;     // row 10: the first pack
    const char* session;  // row 3: ten minutes at a stretch
    const char* close;
  } cases[] = {
      {"en", "Achievements", "Pack complete: Kitchen", "Play 10 min at a stretch", "Click to close"},
      {"de", "Erfolge", "Paket geschafft: Küche", "10 Min. am Stück spielen", "Zum Schließen klicken"},
      {"fr", "Succès", "Pack terminé\u00a0: Cuisine", "Jouer 10 min d'affilée", "Cliquez pour fermer"},
      {"ru", "Достижения", "Набор пройден: Кухня", "Играть 10 мин без перерыва", "Нажмите, чтобы закрыть"},
      {"es", "Logros", "Paquete completado: Cocina", "Jugar 10 min seguidos", "Haz clic para cerrar"},
      {"uk", "Досягнення", "Набір пройдено: Кухня", "Грати 10 хв без перерви", "Натисніть, щоб закрити"},
  };
  achievements().init();
  frame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    addShippedTexts(c.language);
    service->showAchievements();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->titleField()->text(), c.title);
    const auto& rows = view()->rowFields();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[10]->text(), c.pack);
    EXPECT_EQ(rows[3]->text(), c.session);
    EXPECT_NE(view()->legendField()->text().find(c.close), std::string::npos);
    EXPECT_GE(view()->rowSize(), 14);
    // Rows 0 to 9 fill the left column and 10 to 19 the right one, so the mark of row 10 gives the
    // x where the right column starts.
    const double rightColumn = view()->rowMarks()[10]->x();
    const double paperRight = OGlobal::DesignWidth - 38;
    for (size_t i = 0; i < rows.size(); ++i) {
      const double end = rows[i]->x() + rows[i]->width();
      // A left row may reach as far as the marks of the right column, and a right row as far as
      // the paper's edge, 38 units inside the design width.
      EXPECT_LE(end, i < 10 ? rightColumn : paperRight) << rows[i]->text();
    }
    // Closed in each round, so that the next language gets a newly built view.
    clickView();
    frame(17);
    ASSERT_EQ(view(), nullptr);
  }
}

TEST_F(SGameCenterGoogleTest, TheStandInKeepsUnlockedIdsInTheStorageDirectory) {
  SGameCenterGoogle client;
  frame();
  client.SendAchievements("b");
  client.SendAchievements("a");
  frame();
  EXPECT_TRUE(std::filesystem::exists(storage.dir() / LocalGameService::kStoreName));
  // A second service on the same directory has to read the ids back from the file. The set is
  // ordered, so sending b before a makes no difference.
  LocalGameService again;
  EXPECT_EQ(again.unlocked(), (std::set<std::string>{"a", "b"}));
}

TEST_F(SGameCenterGoogleTest, AnUnlockThatCannotBeStoredFailsAndTheAchievementWaits) {
  // A directory takes the place of the store file, so the file cannot be opened for writing. The
  // entry inside keeps it from being removed or replaced like an empty one.
  std::filesystem::create_directories(storage.dir() / LocalGameService::kStoreName / "in-the-way");
  achievements().init();
  frame();
  achievements().addSuperSolution();
  frame();
  EXPECT_TRUE(service->unlocked().empty());
  EXPECT_TRUE(trace.contains(GameServiceEvent::ACHIEVEMENT_UNLOCK_FAILED));
  // The failed unlock stays in the pending list instead of being counted as delivered.
  EXPECT_EQ(achievements().pendingAchievements(), std::vector<std::string>{"super1"});
}

}  // namespace
