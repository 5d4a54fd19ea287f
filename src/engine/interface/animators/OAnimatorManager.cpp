/*
 * Runs an object's animators one after another. AddAnimator appends, and OnEnterFrame acts on the
 * head alone, by its state.
 */
#include "engine/interface/animators/OAnimatorManager.h"

#include "engine/interface/animators/OAnimator.h"

const rt::Value& OAnimatorManager::iNullAnimators() {
  static const rt::Value set = MakeSet({});
  return set;
}

rt::Value OAnimatorManager::MakeSet(std::initializer_list<rt::Value> slots) {
  rt::Array set = rt::makeArray(std::vector<rt::Value>(slots));
  // Fills a short list with empty slots and cuts a longer one to ten.
  set->items.resize(iAnimatorsCount);
  return set;
}

rt::Value OAnimatorManager::Slot(const rt::Value& set, int slot) {
  if (!set.isArray() || slot < 0) return nullptr;
  return set.array()->get(static_cast<size_t>(slot));
}

void OAnimatorManager::AddAnimator(const rt::Value& record) {
  if (!target_ || !record.isRecord()) return;
  if (!queue_.empty()) {
    auto head = queue_.front();
    head->State(OAnimator::stReturn);
  }
  std::shared_ptr<OAnimator> animator = OAnimator::FromRecord(record);
  if (!animator) return;
  animator->prTarget(target_);
  queue_.push_back(std::move(animator));
}

void OAnimatorManager::OnEnterFrame() {
  if (queue_.empty()) return;
  // This copy keeps the animator alive through its step, even if the queue is cleared meanwhile.
  std::shared_ptr<OAnimator> head = queue_.front();
  // One action a call: an animator with 4 play steps takes 6 calls, one to start, four to play and
  // one to be removed.
  switch (head->State()) {
    case OAnimator::stEnd: queue_.pop_front(); break;
    case OAnimator::stPause: head->State(OAnimator::stStart); break;
    case OAnimator::stPlay: head->Play(); break;
    default: break;
  }
}

void OAnimatorManager::Free() {
  // With no target, AddAnimator ignores later records.
  target_ = nullptr;
  queue_.clear();
}
