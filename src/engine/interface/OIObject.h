#pragma once
// The base of every window and control: built from a layout table, with its
// children bound to named fields, five trigger bits whose changes queue
// animators, pointer hooks, a per-frame hook with catch-up for late frames,
// subtree locking, and Free.
//
// Construction in two phases. A constructor only stores its arguments (a
// subclass stores its own before handing rows and animators to the base).
// Create() then runs, on the complete object held by std::shared_ptr:
//   1. the most derived Init() (the base Init reads the rows),
//   2. Constructed(), for what the class does after its base construction;
//      overrides call their base first. It runs once, not on a rebuild.
// Build every window and control with Create, never with make_shared alone:
//
//   class OWAsk : public OWindow {
//    public:
//     OWAsk(rt::Value rows, std::string question)
//         : OWindow(std::move(rows)), question_(std::move(question)) {}
//     std::shared_ptr<OButton> iYes, iNo;
//    protected:
//     void BindFields(OFieldTable& t) override {
//       OWindow::BindFields(t);
//       t.bind("iYes", iYes);
//       t.bind("iNo", iNo);
//     }
//     void Init() override { addChild(MakeBackground()); OWindow::Init(); }
//     void OnPress(rt::Event* e, const rt::Value& object) override {
//       if (Is(object, iYes)) { OApplication::sInstance->prMenuItem(12); prVisible(false); }
//     }
//    private:
//     std::string question_;
//   };
//   auto w = OIObject::Create<OWAsk>(UI::OWAskParam(), "Leave?");
//
// Free() releases listeners, owned timers and tweens, the animator queue and
// every child, and may be called again; Free() then Init() rebuilds from the
// stored rows.
//
// Layout table: an array of layout rows [factory, p1, ..., pn, field, index,
// visible] (see OSprite for factories). The last three are the receiving
// field's name (null or "" for none), the index into an array field, and the
// child's initial visibility. Rows are added in order, above any children a
// subclass added before calling the base Init.
//
// Frame catch-up: each object measures its own time on the runtime clock.
// When its frame hook comes n whole frames (1/60 s) after its previous one,
// it runs its per-frame work and its animator step n times in all (work,
// step, work, step...), at most four; the rest of the time is dropped.
//
// Visibility: rt::DisplayObject::visible is not virtual; this class hides it
// with a setter that keeps the visible bit in step. Code that shows or hides
// an object it knows only as a display object uses ShowDisplay.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/OSprite.h"
#include "engine/interface/OFieldTable.h"
#include "runtime/core/Event.h"
#include "runtime/core/Value.h"
#include "runtime/display/MouseEvent.h"

class OAnimatorManager;

class OIObject : public OSprite {
 public:
  static constexpr unsigned trVisible = 1;
  static constexpr unsigned trActive = 2;
  static constexpr unsigned trFocus = 4;
  static constexpr unsigned trRool = 8;
  static constexpr unsigned trPress = 16;
  // Milliseconds of one frame at 60 frames a second.
  static constexpr double kFrameTime = 1000.0 / 60.0;
  static constexpr int kMaxFrameRuns = 4;

  // Makes the object and runs its construction (see above).
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<OIObject*>(object.get())->RunConstruction();
    return object;
  }

  explicit OIObject(rt::Value rows = nullptr, rt::Value animators = nullptr);
  ~OIObject() override;

  rt::Value iParam;    // the layout table, kept for rebuilding
  rt::Value iAParams;  // the animator set, or null
  int iState = 0;
  std::unique_ptr<OAnimatorManager> iAManager;  // present exactly when there is an animator set
  bool iAEnabled = true;
  bool iHardwareAcceleration = true;  // the frame catch-up
  unsigned iTrigger = trVisible | trActive;

  virtual bool prCanLockEnterFrame() const { return canLockFrame_; }
  virtual void prCanLockEnterFrame(bool on) { canLockFrame_ = on; }
  virtual bool prAnimationEnabled() const { return iAEnabled; }
  virtual void prAnimationEnabled(bool on) { iAEnabled = on; }
  virtual const rt::Value& prAnimatorParams() const { return iAParams; }
  // Also makes an animator queue when there is none.
  virtual void prAnimatorParams(rt::Value set);
  virtual int State() const { return iState; }
  virtual void State(int state) { iState = state; }
  virtual bool prMouseEnabled() const { return prVisible() && prActive(); }
  // Whether this object's queue, or that of a direct child interface object
  // (and so on down), still has an animator.
  virtual bool prAnimation() const;

  // The bit; setting queues the show or hide animator even while hidden. With
  // no queue, or animation off, the object is shown or hidden at once;
  // otherwise the animators do it.
  bool prVisible() const override { return (iTrigger & trVisible) != 0; }
  void prVisible(bool v) override;
  virtual bool prActive() const { return (iTrigger & trActive) != 0; }
  virtual void prActive(bool v);
  virtual bool prFocus() const { return (iTrigger & trFocus) != 0; }
  virtual void prFocus(bool v);
  virtual bool prRool() const { return (iTrigger & trRool) != 0; }
  virtual void prRool(bool v);
  virtual bool prPress() const { return (iTrigger & trPress) != 0; }
  virtual void prPress(bool v);

  void Free() override;
  // The per-frame hook. Overrides call the base first, then do their work;
  // during catch-up rounds the base returns at once.
  virtual void OnEnterFrame(rt::Event& event);
  virtual void OnRollOver(rt::MouseEvent& event) { prRool(true); }
  virtual void OnRollOut(rt::MouseEvent& event) { prRool(false); }
  virtual void OnMouseDown(rt::MouseEvent& event) { prPress(true); }
  virtual void OnMouseUp(rt::MouseEvent& event) { prPress(false); }
  // A child (`object`, see Is) was pressed; from a dialog `object` may be a
  // message, such as a window id. `event` is null when there is none.
  virtual void OnPress(rt::Event* event, const rt::Value& object) {}

  // Centres the drawn extent in an area of the design frame, on whole pixels.
  void PosCenter(double width = 800, double height = 600);
  // prVisible with animation off for this call: at once, no animator.
  void SetVisible(bool visible);
  // Queues `record` when there is a queue, animation is on and the object is
  // visible (or onlyIfVisible is false).
  void AddAnimator(const rt::Value& record, bool onlyIfVisible = true);
  // Stops the frame hook (the animator step goes on) and deactivates the
  // object, and locks every window below it. Not counted.
  virtual void Lock();
  virtual void Unlock();

  // The runtime visibility, keeping the visible bit in step; queues nothing.
  using rt::DisplayObject::visible;
  void visible(bool v);
  static void ShowDisplay(rt::DisplayObject& object, bool v);

  // Timers and tweens this object started; they end with its Free.
  void Own(std::shared_ptr<rt::EventDispatcher> timerOrTween);

  // A pressed object as OnPress receives it, and the test for it.
  static rt::Value Ref(const std::shared_ptr<rt::DisplayObject>& object) { return Wrap(object); }
  template <class T>
  static bool Is(const rt::Value& object, const std::shared_ptr<T>& field) {
    return field && Unwrap(object).get() == static_cast<rt::DisplayObject*>(field.get());
  }

  // Whether Init has built the object and no Free has come since.
  bool IsBuilt() const { return built_; }

  // The layout reader: rows, animator queue, listeners. Overrides add what
  // goes below the rows first, then call the base.
  virtual void Init();

 protected:
  // What the class does after its base construction; runs once after the first Init.
  virtual void Constructed() {}
  // The receiving fields the rows may name; overrides bind the base's first.
  virtual void BindFields(OFieldTable& table) {}
  // Init, then Constructed; the application shell wraps its own steps around Init.
  virtual void RunConstruction();
  // One step of the animator queue.
  void AnimatorStep();
  // The class name for messages.
  std::string ClassName() const;

 private:
  void FrameHook(rt::Event& e) { OnEnterFrame(e); }
  void AnimatorStepHook(rt::Event&) { AnimatorStep(); }
  void RollOverHook(rt::MouseEvent& e) { OnRollOver(e); }
  void RollOutHook(rt::MouseEvent& e) { OnRollOut(e); }
  void MouseDownHook(rt::MouseEvent& e) { OnMouseDown(e); }
  void MouseUpHook(rt::MouseEvent& e) { OnMouseUp(e); }
  void SetBit(unsigned bit, bool on);
  void UpdateMouse();
  void QueueSlot(int slot, bool onlyIfVisible);
  static void LockTree(rt::DisplayObjectContainer& container, bool lock);

  bool canLockFrame_ = true;
  bool listenerAtLock_ = false;
  bool activeAtLock_ = false;
  bool hasLastFrame_ = false;
  int lastFrameTime_ = 0;
  bool inCatchUp_ = false;
  bool built_ = false;
  std::vector<std::shared_ptr<rt::EventDispatcher>> owned_;
};
