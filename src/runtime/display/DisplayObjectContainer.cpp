/*
 * Maintains the ordered child list together with each child's parent link and stage. Adding and
 * removing both send events in the middle of the work, and listeners may change the tree at that
 * point, so the code looks again at indexes and parents after each dispatch. Adding links the
 * child before announcing it; removing announces first and unlinks afterwards, so both events can
 * bubble through this container. All removals end in detach().
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/Stage.h"

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) {
        child->parent_ = nullptr;
        child->stage_ = nullptr; // a child kept elsewhere must not point at us
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    int index = numChildren();
    // A child already here only moves, so the last valid index is one lower: with three children
    // it is 2, not 3. A null child passes through to the check in addChildAt().
    if (child && child->parent_ == this) --index;
    return addChildAt(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChild: no child");
    // Walks from here to the top; meeting the child on the way means the insertion would close a
    // loop.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p == child.get()) throw std::invalid_argument("addChild: an object cannot contain itself");
    if (child->parent_ == this) {
        if (index < 0 || index >= numChildren()) throw std::out_of_range("addChildAt: index out of range");
        setChildIndex(child.get(), index);
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index changes nothing.
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
    if (child->parent_) child->parent_->removeChild(child.get());
    index = std::min(index, numChildren()); // a removal listener may have shrunk the list
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    markDirty(DirtyDescendant);
    child->dispatchEvent(Event(Event::ADDED, true));
    // An ADDED listener may already have moved the child elsewhere, and then its stage is no
    // longer ours to set.
    if (child->parent_ == this) child->setStage(stage());
    return child;
}

void DisplayObjectContainer::detach(size_t index) {
    // This copy keeps the child alive while listeners run and after it is erased.
    auto child = children_[index];
    child->dispatchEvent(Event(Event::REMOVED, true));
    child->setStage(nullptr);
    // Listeners may have moved things; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a listener already took the child out, parent_ may name a new container and must not be
    // cleared.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    markDirty(DirtyDescendant);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index < 0) throw std::invalid_argument("removeChild: not a child of this object");
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
    auto child = children_[index];
    detach(static_cast<size_t>(index));
    return child;
}

// The size is read afresh on each pass, so children that listeners add or remove meanwhile are
// taken into account.
void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("getChildAt: index out of range");
    return children_[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// The index is the child's final place: moving A to 2 in A, B, C gives B, C, A. The child count
// itself is refused, as the list is one shorter by the time of the insertion.
void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: not a child of this object");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
    auto held = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, held);
    markDirty(DirtyDescendant);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child;
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* p = obj; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Each child's bounds are brought into this object's space before being joined. Those with neither
// width nor height are left out, so an empty child far away does not stretch the result toward its
// position.
Rectangle DisplayObjectContainer::localBounds() const {
    Rectangle r = contentBounds();
    bool any = !(r.width == 0 && r.height == 0);
    for (const auto& child : children_) {
        const Rectangle cb = child->transform().transformRect(child->localBounds());
        if (cb.width == 0 && cb.height == 0) continue;
        r = any ? r.unionWith(cb) : cb;
        any = true;
    }
    return r;
}

} // namespace rt
