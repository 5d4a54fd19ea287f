// The test program's entry: GoogleTest with the statics guard around every
// test, so that the whole binary passes as one process in any order.
#include <gtest/gtest.h>

#include "StaticReset.h"

namespace {

class StaticGuard : public ::testing::EmptyTestEventListener {
  // Before the fixture is made and after it is gone.
  void OnTestStart(const ::testing::TestInfo&) override { test_support::ResetStatics(); }
  void OnTestEnd(const ::testing::TestInfo&) override { test_support::ResetStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StaticGuard);
  return RUN_ALL_TESTS();
}
