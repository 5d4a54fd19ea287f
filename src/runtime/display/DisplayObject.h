#pragma once
// The node of the display tree. Held by std::shared_ptr: a container owns its
// children; parent and stage are non-owning back references.
//
// Renderers draw an object's own content through renderContent() in the
// object's local coordinates, then its children (containers). Changes mark
// dirty flags, so that a renderer that caches rasterised content knows when
// to redo it: content changes bump contentVersion(), and every change marks
// the ancestors DirtyDescendant.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayEffects.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

typedef struct _cairo cairo_t;

namespace rt {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    enum DirtyFlag : unsigned { DirtyTransform = 1, DirtyContent = 2, DirtyVisibility = 4, DirtyDescendant = 8 };

    DisplayObject() = default;
    ~DisplayObject() override;

    std::shared_ptr<DisplayObject> sharedFromThis() {
        return std::static_pointer_cast<DisplayObject>(shared_from_this());
    }

    double x() const { return x_; }
    void x(double v);
    double y() const { return y_; }
    void y(double v);
    double scaleX() const { return scaleX_; }
    void scaleX(double v);
    double scaleY() const { return scaleY_; }
    void scaleY(double v);
    // Degrees, kept within -180..180.
    double rotation() const { return rotation_; }
    void rotation(double degrees);
    // Kept exactly as given.
    double alpha() const { return alpha_; }
    void alpha(double v);
    bool visible() const { return visible_; }
    void visible(bool v);
    const std::string& name() const { return name_; }
    void name(std::string v) { name_ = std::move(v); }

    // Size of the bounds in the parent's space; setting scales to fit.
    double width() const;
    virtual void width(double w);
    double height() const;
    virtual void height(double h);

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    // The top of this object's tree (the stage when on it).
    const DisplayObject* root() const;

    // Pointer input. Objects that are not interactive (shapes) never become an
    // event target: a hit on them counts for the container holding them.
    bool mouseEnabled() const { return mouseEnabled_; }
    void mouseEnabled(bool v) { mouseEnabled_ = v; }
    virtual bool isInteractive() const { return true; }
    // When set, the hit region of this object is the hit region of `area`
    // (its own visibility ignored) instead of its own content and children.
    const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }
    void hitArea(std::shared_ptr<DisplayObject> area) { hitArea_ = std::move(area); }

    // Local to parent.
    Matrix transform() const;
    void transform(const Matrix& m);
    // Local to the top of the tree.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // The pointer in local coordinates (0, 0 off the stage).
    double mouseX() const;
    double mouseY() const;

    // Bounds of this object and all its descendants, hidden ones included, in
    // the coordinates of `target` (nullptr: the top of the tree).
    Rectangle getBounds(const DisplayObject* target) const;
    // Bounds in own coordinates.
    virtual Rectangle localBounds() const { return contentBounds(); }

    // Whether the point (in the top-of-tree space) is in this object: by bounds,
    // or with `shapeFlag` by its actual geometry. Visibility is ignored.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

    // Hooks for subclasses and renderers.
    virtual Rectangle contentBounds() const { return {}; }
    // Whether a local point hits this object's own content (not children).
    virtual bool hitTestContent(Point local, bool shapeFlag) const;
    virtual void renderContent(cairo_t* cr) const {}

    // The look of the object and its subtree beyond its drawing, applied by
    // the renderer (display/DisplayObjectEffects.cpp). Filters are copied in
    // and out: changing one takes a new assignment.
    const ColorTransform& colorTransform() const;
    void colorTransform(const ColorTransform& ct);
    FilterList filters() const;
    void filters(const FilterList& list);
    bool hasFilters() const;
    const std::shared_ptr<DisplayObject>& mask() const;
    void mask(std::shared_ptr<DisplayObject> m);
    bool isMask() const;
    BlendMode blendMode() const;
    void blendMode(BlendMode mode);
    // Null while none of these was ever set.
    const DisplayEffects* effects() const { return effects_.get(); }

    unsigned dirtyFlags() const { return dirty_; }
    void clearDirty() { dirty_ = 0; }
    uint64_t contentVersion() const { return contentVersion_; }

protected:
    void markDirty(unsigned flags);
    EventDispatcher* bubbleParent() const override;

private:
    friend class DisplayObjectContainer;
    friend struct DisplayEffects;
    friend class Stage;
    void setStage(Stage* stage);
    DisplayEffects& editEffects();

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::shared_ptr<DisplayObject> hitArea_;
    unsigned dirty_ = DirtyTransform | DirtyContent;
    uint64_t contentVersion_ = 0;
    std::shared_ptr<DisplayEffects> effects_;
};

} // namespace rt
