/*
 * Turns a stored layout table into bound child objects and drives them through frame and pointer
 * events. A state change sets a bit in iTrigger and queues the matching animator; a frame listener
 * steps that queue later, so a state and its visible effect can lie frames apart. Free undoes what
 * Init built but keeps the table and the animator set for a rebuild. Init must not run twice
 * without Free between, or the rows' children would be added again.
 */
#include "engine/interface/OIObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/OGlobal.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Timer.h"

OIObject::OIObject(rt::Value rows, rt::Value animators) : iParam(std::move(rows)), iAParams(std::move(animators)) {}

OIObject::~OIObject() = default;

void OIObject::RunConstruction() {
  Init();
  Constructed();
}

std::string OIObject::ClassName() const {
  // On *this, typeid gives the most derived class, so messages name the class whose table failed.
  // The demangled text is allocated with malloc and has to be released with std::free.
  const char* raw = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : raw;
  std::free(demangled);
  return name;
}

void OIObject::Init() {
  if (iParam.isArray()) {
    OFieldTable fields(ClassName());
    BindFields(fields);
    const rt::Array& rows = iParam.array();
    for (size_t r = 0; r < rows->size(); ++r) {
      const rt::Value row = rows->get(r);
      const size_t m = row.isArray() ? row.array()->size() : 0;
      // Four cells are the least: a factory and the three trailing ones, which are read from the
      // end because the number of parameters varies. In a row of six, field, index and visible sit
      // at 3, 4 and 5.
      if (m < 4)
        throw std::logic_error(ClassName() + ": layout row " + std::to_string(r) +
                               " is not [factory, ..., field, index, visible]");
      std::shared_ptr<rt::DisplayObject> child = CallRow(row);
      if (!child)
        throw std::logic_error(ClassName() + ": layout row " + std::to_string(r) + " builds no display object");
      const rt::Value field = row.array()->get(m - 3);
      if (field.isString() && !field.toString().empty())
        fields.Store(field.toString(), row.array()->get(m - 2).toInt(), child, r);
      const bool shown = row.array()->get(m - 1).toBool();
      // SetVisible sets the bit without queuing a show or hide animator for the initial state.
      if (auto* object = dynamic_cast<OIObject*>(child.get()))
        object->SetVisible(shown);
      else if (auto* display = dynamic_cast<IDisplayObject*>(child.get()))
        display->prVisible(shown);
      else
        child->visible(shown);
      addChild(child);
    }
  }
  iAManager = iAParams.isNull() ? nullptr : std::make_unique<OAnimatorManager>(this);
  addEventListener(rt::Event::ENTER_FRAME, this, &OIObject::FrameHook);
  addEventListener(rt::MouseEvent::ROLL_OVER, this, &OIObject::RollOverHook);
  addEventListener(rt::MouseEvent::ROLL_OUT, this, &OIObject::RollOutHook);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OIObject::MouseDownHook);
  addEventListener(rt::MouseEvent::MOUSE_UP, this, &OIObject::MouseUpHook);
  // Kept apart from FrameHook, so that Lock can remove that one while queued animators, such as
  // the one for deactivation, still play.
  addEventListener(rt::Event::ENTER_FRAME, this, &OIObject::AnimatorStepHook);
  built_ = true;
}

void OIObject::Free() {
  removeEventListener(rt::MouseEvent::ROLL_OVER, this, &OIObject::RollOverHook);
  removeEventListener(rt::MouseEvent::ROLL_OUT, this, &OIObject::RollOutHook);
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OIObject::MouseDownHook);
  removeEventListener(rt::MouseEvent::MOUSE_UP, this, &OIObject::MouseUpHook);
  removeEventListener(rt::Event::ENTER_FRAME, this, &OIObject::FrameHook);
  removeEventListener(rt::Event::ENTER_FRAME, this, &OIObject::AnimatorStepHook);
  for (const auto& owned : owned_) {
    if (auto* timer = dynamic_cast<rt::Timer*>(owned.get())) timer->stop();
    owned->removeAllEventListeners();
  }
  owned_.clear();
  OSprite::Free();
  if (iAManager) {
    iAManager->Free();
    iAManager.reset();
  }
  built_ = false;
}

void OIObject::Own(std::shared_ptr<rt::EventDispatcher> timerOrTween) {
  if (timerOrTween) owned_.push_back(std::move(timerOrTween));
}

void OIObject::prAnimatorParams(rt::Value set) {
  iAParams = std::move(set);
  if (!iAManager) iAManager = std::make_unique<OAnimatorManager>(this);
}

bool OIObject::prAnimation() const {
  if (iAManager && iAManager->prAnimation()) return true;
  for (const auto& child : children())
    if (auto* object = dynamic_cast<const OIObject*>(child.get()); object && object->prAnimation()) return true;
  return false;
}

void OIObject::SetBit(unsigned bit, bool on) {
  if (on)
    iTrigger |= bit;
  else
    iTrigger &= ~bit;
}

void OIObject::UpdateMouse() {
  const bool on = prMouseEnabled();
  mouseEnabled(on);
  mouseChildren(on);
}

void OIObject::QueueSlot(int slot, bool onlyIfVisible) {
  if (iAManager) AddAnimator(OAnimatorManager::Slot(iAParams, slot), onlyIfVisible);
}

void OIObject::prVisible(bool v) {
  SetBit(trVisible, v);
  // When hiding, the bit is already cleared here, so a visibility test would drop the hide
  // animator; hence false.
  QueueSlot(v ? OAnimatorManager::anShow : OAnimatorManager::anHide, false);
  if (!iAManager || !prAnimationEnabled()) visible(v);
  UpdateMouse();
}

void OIObject::prActive(bool v) {
  SetBit(trActive, v);
  QueueSlot(v ? OAnimatorManager::anActivate : OAnimatorManager::anDeactivate, true);
  UpdateMouse();
}

void OIObject::prFocus(bool v) {
  SetBit(trFocus, v);
  QueueSlot(v ? OAnimatorManager::anFocusIn : OAnimatorManager::anFocusOut, true);
}

void OIObject::prRool(bool v) {
  SetBit(trRool, v);
  QueueSlot(v ? OAnimatorManager::anRoolOver : OAnimatorManager::anRoolOut, true);
}

void OIObject::prPress(bool v) {
  SetBit(trPress, v);
  QueueSlot(v ? OAnimatorManager::anPress : OAnimatorManager::anUnpress, true);
}

void OIObject::AddAnimator(const rt::Value& record, bool onlyIfVisible) {
  if (iAManager && prAnimationEnabled() && (prVisible() || !onlyIfVisible)) iAManager->AddAnimator(record);
}

void OIObject::SetVisible(bool v) {
  prAnimationEnabled(false);
  prVisible(v);
  prAnimationEnabled(true);
}

void OIObject::visible(bool v) {
  // Compares with the runtime state, not the bit. During a fade-out the bit is already off while
  // the object still shows, and visible(true) then leaves the bit off.
  if (v != visible()) SetBit(trVisible, v);
  rt::DisplayObject::visible(v);
}

void OIObject::ShowDisplay(rt::DisplayObject& object, bool v) {
  if (auto* io = dynamic_cast<OIObject*>(&object))
    io->visible(v);
  else
    object.visible(v);
}

void OIObject::AnimatorStep() {
  if (iAManager) iAManager->OnEnterFrame();
}

void OIObject::OnEnterFrame(rt::Event& event) {
  if (!iHardwareAcceleration || inCatchUp_) return;
  const int now = rt::getTimer();
  if (!hasLastFrame_) {
    hasLastFrame_ = true;
    lastFrameTime_ = now;
  }
  // The current call counts as one of the n runs, so the loop adds n - 1. After 55 ms n is 3: two
  // extra rounds run and the 5 ms left over are dropped. After 200 ms, 12 is cut to 4. In the
  // extra rounds inCatchUp_ makes the base part return at once, which prevents endless recursion.
  int n = static_cast<int>((now - lastFrameTime_) / kFrameTime);
  if (n > kMaxFrameRuns) n = kMaxFrameRuns;
  lastFrameTime_ = now;
  inCatchUp_ = true;
  // An extra round may free the object (a window closing itself): stop then.
  for (int round = 1; round < n && built_; ++round) {
    OnEnterFrame(event);
    AnimatorStep();
  }
  inCatchUp_ = false;
}

void OIObject::PosCenter(double width, double height) {
  const rt::Rectangle b = getBounds(this);
  const double s = OGlobal::Scale();
  // Subtracting the bounds' offset centres drawings that do not start at the origin. At scale 1,
  // with width 200 and b.x -100, x is (800 - 200 + 200) / 2 = 400, so the drawing spans 300 to
  // 500.
  Pos(OGlobal::ScaleFloor((width - prWidth() - 2 * b.x / s) / 2),
      OGlobal::ScaleFloor((height - prHeight() - 2 * b.y / s) / 2));
}

void OIObject::Lock() {
  listenerAtLock_ = hasEventListener(rt::Event::ENTER_FRAME);
  if (listenerAtLock_ && prCanLockEnterFrame()) removeEventListener(rt::Event::ENTER_FRAME, this, &OIObject::FrameHook);
  // Remembered so that Unlock does not activate an object that was inactive before. Lock and
  // Unlock must alternate, since a second Lock would record false here.
  activeAtLock_ = prActive();
  if (activeAtLock_) prActive(false);
  LockTree(*this, true);
}

void OIObject::Unlock() {
  if (listenerAtLock_ && prCanLockEnterFrame()) {
    // The time spent locked is no reason for a catch-up burst.
    hasLastFrame_ = true;
    lastFrameTime_ = rt::getTimer();
    addEventListener(rt::Event::ENTER_FRAME, this, &OIObject::FrameHook);
  }
  if (activeAtLock_) prActive(true);
  LockTree(*this, false);
}

void OIObject::LockTree(rt::DisplayObjectContainer& container, bool lock) {
  // A copy: locking may change the children of a window below.
  const auto children = container.children();
  for (const auto& child : children) {
    // Lock walks a window's subtree itself, so the recursion stops at a window. Other containers
    // are only passed through to reach windows further down.
    if (auto* window = dynamic_cast<OWindow*>(child.get())) {
      if (lock)
        window->Lock();
      else
        window->Unlock();
    } else if (auto* plain = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) {
      LockTree(*plain, lock);
    }
  }
}
