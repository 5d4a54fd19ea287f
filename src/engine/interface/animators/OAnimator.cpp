/*
 * Holds what the animators share: state changes, building from a record, reading its fields and
 * finding children.
 */
#include "engine/interface/animators/OAnimator.h"

#include "engine/interface/OIObject.h"

void OAnimator::State(int state) {
  if (state == stStart)
    state_ = Start();
  else if (state == stReturn)
    state_ = Return();
  else
    state_ = state;
}

void OAnimator::OnEnterFrame() {
  if (state_ == stPlay) Play();
}

std::shared_ptr<OAnimator> OAnimator::FromRecord(const rt::Value& record) {
  if (!record.isRecord()) return nullptr;
  // The record is handed to its own maker, which reads the other keys from it. The maker sets no
  // target, so the caller must do so before Start runs.
  return record.record()->get("F")({record}).object<OAnimator>();
}

double OAnimator::Param(const rt::Record& record, const char* key) {
  const rt::Value v = record->get(key);
  // -1 falls in the range that means "the target's own value", which keeps 0 usable as a real
  // alpha or scale.
  return v.isNumber() ? v.toNumber() : -1;
}

int OAnimator::Count(const rt::Record& record, const char* key) { return record->get(key).toInt(); }

std::optional<std::vector<int>> OAnimator::Indices(const rt::Record& record, const char* key) {
  const rt::Value v = record->get(key);
  if (!v.isArray()) return std::nullopt;
  std::vector<int> out;
  for (const rt::Value& i : v.array()->items) out.push_back(i.toInt());
  return out;
}

std::shared_ptr<rt::DisplayObject> OAnimator::Child(int index) const {
  if (!target_ || index < 0 || index >= target_->numChildren()) return nullptr;
  return target_->getChildAt(index);
}

rt::Value OAnimator::Wrap(std::shared_ptr<OAnimator> animator) { return rt::Value::object(std::move(animator)); }
