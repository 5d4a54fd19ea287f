#pragma once
// A display object with children, drawn in order: the last child is on top.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adding a child that has a parent moves it (to the top here). Adding an
    // object to itself or to one of its descendants throws std::invalid_argument;
    // an index out of range throws std::out_of_range.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Throws std::invalid_argument when `child` is not a child of this object.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // -1 when `child` is not a child of this object.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // The first child of that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // Whether `obj` is this object or a descendant.
    bool contains(const DisplayObject* obj) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // When false, a hit on a descendant makes this object the target.
    bool mouseChildren() const { return mouseChildren_; }
    void mouseChildren(bool v) { mouseChildren_ = v; }

    Rectangle localBounds() const override;

private:
    void detach(size_t index);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

} // namespace rt
