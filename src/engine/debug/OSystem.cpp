/*
 * Counts frames and composes one text line from the process's memory, the mean frame time, the
 * frame rate and the three shared slots. The mean changes once at least a second has passed, but
 * Show runs on each frame, so memory and slot changes appear at the next one.
 */
#include "engine/debug/OSystem.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/OGlobal.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

OSystem::OSystem() : iField(std::make_shared<rt::TextField>()), lastRefresh_(rt::getTimer()) {
  mouseEnabled(false);
  iField->mouseEnabled(false);
  iField->autoSize(rt::TextField::AutoSize::Left);
  addChild(iField);
  // The lambda captures this, so the key is kept for the destructor to remove this very listener.
  frameKey_ = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event& e) { OnEnterFrame(e); });
  Show();
}

OSystem::~OSystem() { removeEventListener(rt::Event::ENTER_FRAME, frameKey_); }

long long OSystem::MemoryInUse() {
  // Resident pages of this process.
  std::ifstream statm("/proc/self/statm");
  // statm counts in pages: 12544 resident pages of 4096 bytes give 51380224. A failed read gives
  // 0.
  long long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * sysconf(_SC_PAGESIZE);
}

void OSystem::OnEnterFrame(rt::Event&) {
  ++frames_;
  const int now = rt::getTimer();
  const int elapsed = now - lastRefresh_;
  if (elapsed >= 1000) {
    // frames_ is at least 1 here, as it was just raised. 1003 ms over 60 frames give 16.72.
    const double mean = std::round(static_cast<double>(elapsed) / frames_ * 100) / 100;
    std::ostringstream s;
    s << mean;
    meanFrameTime_ = s.str();
    frames_ = 0;
    lastRefresh_ = now;
  }
  Show();
}

void OSystem::Show() {
  std::ostringstream line;
  const rt::Stage* stage = OGlobal::prStage();
  line << MemoryInUse() << " " << meanFrameTime_ << " " << (stage ? stage->frameRate() : OGlobal::FPS()) << " | "
       << iUserText << " " << iUserText1 << " " << iUserText2;
  if (line.str() != iField->text()) iField->text(line.str());
}

const std::string& OSystem::Text() const { return iField->text(); }
