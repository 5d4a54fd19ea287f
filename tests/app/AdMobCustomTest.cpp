#include "app/AdMobCustom.h"

#include <gtest/gtest.h>

#include "app/Partner.h"

namespace {

class AdMobCustomTest : public ::testing::Test {
 protected:
  void SetUp() override { AdMobCustom::Reset(); }
};

TEST_F(AdMobCustomTest, TheScreensCallsOnlyMoveTheFlags) {
  EXPECT_TRUE(AdMobCustom::visible());
  // The root at the end of its set-up.
  AdMobCustom::init(Partner::AD_MOB_ID_ANDROID_BANNER);
  AdMobCustom::visible(false);
  EXPECT_FALSE(AdMobCustom::visible());
  // A game screen builds its board: the rectangle is asked for, nothing loads.
  AdMobCustom::showAdCenterBig(Partner::AD_MOB_ID_ANDROID_IAB_MRECT);
  AdMobCustom::loadFullAd(Partner::AD_MOB_ID_ANDROID_FULL);
  EXPECT_TRUE(AdMobCustom::adRectLoaded());
  EXPECT_FALSE(AdMobCustom::adLoaded());
  EXPECT_FALSE(AdMobCustom::fullAdReady());
  // A menu is built again: the banner request clears the rectangle.
  AdMobCustom::showAdBottomRightBig(Partner::AD_MOB_ID_ANDROID_BANNER);
  AdMobCustom::visible(true);
  EXPECT_FALSE(AdMobCustom::adRectLoaded());
  EXPECT_FALSE(AdMobCustom::adLoaded());
  EXPECT_TRUE(AdMobCustom::visible());
}

TEST_F(AdMobCustomTest, AFullScreenCallBackIsOnlyKept) {
  int calls = 0;
  AdMobCustom::addFullAdCallBack([&] { ++calls; });
  AdMobCustom::showFullAd();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(AdMobCustom::fullAdReady());
}

TEST(Partner, TheBannerWindowMayBeOfferedFromTheThirdLevelOrAfterTheFirstPack) {
  const struct {
    int pack, level;
    bool offer;
  } cases[] = {{0, 0, false}, {0, 1, false}, {0, 2, true}, {1, 0, true}, {3, 1, true}};
  for (auto c : cases) EXPECT_EQ(Partner::mayOfferBanner(c.pack, c.level), c.offer) << c.pack << "/" << c.level;
}

}  // namespace
