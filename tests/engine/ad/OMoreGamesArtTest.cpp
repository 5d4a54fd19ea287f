#include "engine/ad/OMoreGamesArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/assets/Library.h"
#include "runtime/assets/SymbolArt.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace {

// A library folder of its own for the test, given to the shared library
// while the test runs.
class MoreGamesArt : public testing::Test {
 protected:
  MoreGamesArt() : dir_(std::filesystem::temp_directory_path() / ("gnaw-moregames-art-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "art");
    rt::Library::instance().setRoot(dir_.string());
  }
  ~MoreGamesArt() override {
    rt::Library::instance().setRoot("");
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& name, const std::string& body) {
    std::ofstream(dir_ / "art" / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" viewBox=\"0 0 400 300\">" << body
        << "</svg>";
  }
  static rt::DisplayObject* Child(rt::DisplayObject* parent, const std::string& name) {
    auto* c = dynamic_cast<rt::DisplayObjectContainer*>(parent);
    return c ? c->getChildByName(name).get() : nullptr;
  }

  std::filesystem::path dir_;
};

TEST_F(MoreGamesArt, NamedPiecesStandWhereTheWindowReachesForThem) {
  Write("panel",
        "<rect width=\"400\" height=\"300\" fill=\"#123456\"/>"
        "<g id=\"border\" transform=\"translate(10 20)\"><rect width=\"3\" height=\"3\" fill=\"#f00\"/>"
        "<rect id=\"corner\" x=\"5\" y=\"6\" width=\"40\" height=\"30\" fill=\"#0f0\"/>"
        "<rect id=\"edge\" x=\"45\" y=\"6\" width=\"100\" height=\"8\" fill=\"#00f\"/></g>"
        "<g id=\"spHolder\" transform=\"translate(40 110)\"/>"
        "<g id=\"btn\" transform=\"translate(50 200)\"><g id=\"frame1\"><rect width=\"120\" height=\"40\" "
        "fill=\"#0a0\"/></g>"
        "<g id=\"frame2\"><rect y=\"4\" width=\"120\" height=\"40\" fill=\"#070\"/></g>"
        "<text id=\"lbl\" x=\"60\" y=\"28\" font-size=\"20\" fill=\"#fffaf0\" text-anchor=\"middle\">GO</text></g>");
  auto art = OMoreGamesArt::Create("art", "panel");
  ASSERT_TRUE(art);
  EXPECT_EQ(art->name(), "panel");
  ASSERT_EQ(art->numChildren(), 4);
  EXPECT_TRUE(dynamic_cast<rt::SymbolArt*>(art->getChildAt(0).get()));  // the unnamed background

  // A group stands at its translate and shows its named pieces alone (the
  // small unnamed square is left out); a shape stands at its top-left corner
  // with its art at the sprite's own (0, 0), so it stretches from there.
  auto* border = Child(art.get(), "border");
  ASSERT_TRUE(border);
  EXPECT_DOUBLE_EQ(border->x(), 10);
  EXPECT_DOUBLE_EQ(border->y(), 20);
  EXPECT_EQ(static_cast<rt::Sprite*>(border)->numChildren(), 2);
  auto* corner = Child(border, "corner");
  auto* edge = Child(border, "edge");
  ASSERT_TRUE(corner && edge);
  EXPECT_DOUBLE_EQ(corner->x(), 5);
  EXPECT_DOUBLE_EQ(corner->y(), 6);
  EXPECT_DOUBLE_EQ(edge->x(), 45);
  EXPECT_NEAR(corner->width(), 40, 0.01);
  EXPECT_NEAR(corner->height(), 30, 0.01);
  edge->width(200);
  const rt::Rectangle e = edge->getBounds(art.get());
  EXPECT_NEAR(e.x, 55, 0.01);
  EXPECT_NEAR(e.width, 200, 0.01);

  // An empty group is an empty holder at its place.
  auto* holder = Child(art.get(), "spHolder");
  ASSERT_TRUE(holder);
  EXPECT_DOUBLE_EQ(holder->x(), 40);
  EXPECT_DOUBLE_EQ(holder->y(), 110);
  EXPECT_EQ(static_cast<rt::Sprite*>(holder)->numChildren(), 0);

  // A group of frames is a clip at its translate, its label a text field
  // centred on the label's anchor inside it.
  auto* btn = dynamic_cast<rt::MovieClip*>(Child(art.get(), "btn"));
  ASSERT_TRUE(btn);
  EXPECT_DOUBLE_EQ(btn->x(), 50);
  EXPECT_DOUBLE_EQ(btn->y(), 200);
  EXPECT_EQ(btn->totalFrames(), 2);
  auto* label = dynamic_cast<rt::TextField*>(Child(btn, "lbl"));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "GO");
  EXPECT_NEAR(label->x() + label->width() / 2, 60, 0.5);
  const rt::Rectangle face = btn->frameBounds(1);
  EXPECT_NEAR(face.x, 0, 0.01);
  EXPECT_NEAR(face.width, 120, 0.01);
  btn->gotoAndStop(2);
  EXPECT_NEAR(btn->frameBounds(2).y, 4, 0.01);
}

TEST_F(MoreGamesArt, UnknownSymbolGivesNull) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(OMoreGamesArt::Create("art", "missing"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing"), std::string::npos);
}

}  // namespace
