/*
 * Checks the one-line debug text of OSystem, which shows memory, mean frame time, frame rate and
 * the user slots in that order. Frames of known length are run and the text is then read back.
 */
#include "engine/debug/OSystem.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../EngineFixture.h"

namespace {

class OSystemTest : public EngineFixture {
 protected:
  // The slots are static, so they are emptied here to keep their text out of later tests.
  ~OSystemTest() override { OSystem::iUserText = OSystem::iUserText1 = OSystem::iUserText2 = ""; }
};

TEST_F(OSystemTest, ShowsMemoryMeanFrameTimeAfterASecondFrameRateAndTheUserSlots) {
  auto line = std::make_shared<OSystem>();
  stage().addChild(line);
  EXPECT_FALSE(line->mouseEnabled());
  OSystem::iUserText = 'a';
  OSystem::iUserText2 = 'c';
  // These frames add up to 980 ms, so the mean is still left out and the second word is the frame
  // rate of 60.
  for (int i = 0; i < 49; ++i) frame(20);
  std::istringstream before(line->Text());
  long long memory = 0;
  std::string mean;
  before >> memory >> mean;
  EXPECT_GT(memory, 0);
  EXPECT_EQ(mean, "60") << "no mean before a second has passed: " << line->Text();

  frame(20);  // 1000 ms over 50 frames
  const std::string text = line->Text();
  EXPECT_NE(text.find(" 20 60 | a  c"), std::string::npos) << text;

  // The count starts afresh after each refresh: 1200 ms over 3 frames gives 400, with none of the
  // earlier 20 ms frames mixed in.
  for (int i = 0; i < 3; ++i) frame(400);  // 1200 ms over 3 frames
  EXPECT_NE(line->Text().find(" 400 60 | "), std::string::npos) << line->Text();
}

}  // namespace
