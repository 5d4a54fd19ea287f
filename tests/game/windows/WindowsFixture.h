/*
 * Builds layout rows for the window tests and supplies the fixture that opens and closes their
 * stage. The row helpers write a GL row and pass it through Bind, which adds the binding elements;
 * Table then gathers the rows into the array a window is opened with. Tests derive from
 * WindowsFixture, open a window on such a table and press its members with Tap.
 */
#pragma once
// The menu and dialog windows on a headless stage (Scale 1.2 with a
// wide-screen margin of 100 units, 1200 x 720) in the shared window world
// (tests/support/WindowStage.h), with tables written here from the game's
// own art.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "../../support/WindowStage.h"
#include "app/GL.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"

namespace windows_test {

inline rt::Value Pictures(const std::string& up, const std::string& over, const std::string& down) {
  return rt::makeArray({GL::Picture(up), GL::Picture(over), GL::Picture(down)});
}
// Appends the member name, its index and the visible flag, in that order. The flag has to stay
// last, since a test reads it as the row's last element. A null field leaves the row bound to no
// member.
inline rt::Value Bind(rt::Array row, rt::Value field, int index = 0, bool visible = true) {
  row->push(std::move(field));
  row->push(index);
  row->push(visible);
  return row;
}
inline rt::Value Header(const std::string& text, double size, double x, double y) {
  return Bind(LayoutRow::Write(GL::HeaderRow{
                  .factory = GL::HeaderF(), .w = 800, .size = size, .colour = "yellow", .text = text, .x = x, .y = y}),
              nullptr);
}
// An uncaptioned button that uses one picture for up, over and down, so its look does not change
// under the pointer.
inline rt::Value Picture(const std::string& field, const std::string& picture, double w, double h, double x, double y) {
  return Bind(LayoutRow::Write(GL::MakeImageButtonShiftRow{.w = w,
                                                           .h = h,
                                                           .caption = "",
                                                           .captionSize = 30,
                                                           .colour = "yellow",
                                                           .images = Pictures(picture, picture, picture),
                                                           .x = x,
                                                           .y = y,
                                                           .dx = 0,
                                                           .dy = 0}),
              field);
}
// The height is fixed at 69 and the three states have different pictures; the caller picks only
// the width.
inline rt::Value TextButton(const std::string& field, const std::string& caption, double w, double x, double y) {
  return Bind(LayoutRow::Write(
                  GL::MakeImageButtonShiftRow{.w = w,
                                              .h = 69,
                                              .caption = caption,
                                              .captionSize = 35,
                                              .colour = "yellow",
                                              .images = Pictures("ButtonText1", "ButtonText2", "ButtonText3"),
                                              .x = x,
                                              .y = y,
                                              .dx = 0,
                                              .dy = 0}),
              field);
}
inline rt::Value Table(std::vector<rt::Value> rows) { return rt::makeArray(std::move(rows)); }

class WindowsFixture : public EngineFixture, public WindowStage {
 protected:
  // EngineFixture is the first base, so its stage exists before OpenStage uses it. The silent
  // backend goes in first, so that windows opened later make no real sound.
  WindowsFixture() : EngineFixture(1200, 720) {
    rt::SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
    OpenStage(stage(), 1200, 720);
  }
  // The body runs before the base destructors, so the stage is still there when CloseStage takes
  // the windows down. Statics are reset last, so that nothing carries over into the next test.
  ~WindowsFixture() override {
    CloseStage();
    ResetStatics();
  }

  // A press and release on the middle of an object, in stage pixels.
  void Tap(const std::shared_ptr<rt::DisplayObject>& object) {
    // A null object is reported as a failure and ends only this helper; the calling test runs on
    // without a click.
    ASSERT_TRUE(object);
    const rt::Rectangle r = object->getBounds(&stage());
    platform->click(r.x + r.width / 2, r.y + r.height / 2);
  }
};

}  // namespace windows_test
