/*
 * Keeps a node's position, scale and rotation as separate values and builds matrices from them on
 * demand, so nothing cached has to be kept in step. Conversions between spaces, bounds and hit
 * tests all go through the chain of parents up to the top of the tree. Setters that change the
 * look report through markDirty(), which flags the node and its ancestors for the renderer. Stage
 * changes travel the other way, from a node down to its children, with events sent on the way.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

DisplayObject::~DisplayObject() = default;

void DisplayObject::markDirty(unsigned flags) {
    dirty_ |= flags;
    // Only content changes move the version; a moved or faded object can keep its rasterised
    // picture.
    if (flags & DirtyContent) ++contentVersion_;
    // The climb stops at the first ancestor already marked, counting on those above it being
    // marked too. Clearing an ancestor while a marked one stays below it would therefore keep
    // later changes from reaching the top.
    for (DisplayObject* p = parent_; p && !(p->dirty_ & DirtyDescendant); p = p->parent_) p->dirty_ |= DirtyDescendant;
}

void DisplayObject::x(double v) {
    if (v != x_) {
        x_ = v;
        markDirty(DirtyTransform);
    }
}
void DisplayObject::y(double v) {
    if (v != y_) {
        y_ = v;
        markDirty(DirtyTransform);
    }
}
void DisplayObject::scaleX(double v) {
    if (v != scaleX_) {
        scaleX_ = v;
        markDirty(DirtyTransform);
    }
}
void DisplayObject::scaleY(double v) {
    if (v != scaleY_) {
        scaleY_ = v;
        markDirty(DirtyTransform);
    }
}
void DisplayObject::rotation(double degrees) {
    // fmod keeps the sign, so the value lies between -360 and 360 and one turn at most brings it
    // into range. 270 becomes -90, and -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    if (r != rotation_) {
        rotation_ = r;
        markDirty(DirtyTransform);
    }
}
void DisplayObject::alpha(double v) {
    if (v != alpha_) {
        alpha_ = v;
        markDirty(DirtyVisibility);
    }
}
void DisplayObject::visible(bool v) {
    if (v != visible_) {
        visible_ = v;
        markDirty(DirtyVisibility);
    }
}

namespace {
// Exact values at the quarter turns, so that a rotated object lands on whole pixels.
void cosSin(double degrees, double& cs, double& sn) {
    if (degrees == 0) {
        cs = 1;
        sn = 0;
        return;
    }
    if (degrees == 90) {
        cs = 0;
        sn = 1;
        return;
    }
    if (degrees == 180 || degrees == -180) {
        cs = -1;
        sn = 0;
        return;
    }
    if (degrees == -90) {
        cs = 0;
        sn = -1;
        return;
    }
    const double rad = degrees * std::numbers::pi / 180.0;
    cs = std::cos(rad);
    sn = std::sin(rad);
}
} // namespace

Matrix DisplayObject::transform() const {
    double cs, sn;
    cosSin(rotation_, cs, sn);
    // Scale acts first, then rotation, then the move. With scaleX 2 and rotation 90, the local
    // point (1, 0) lands at (x, y + 2).
    return {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
}

void DisplayObject::transform(const Matrix& m) {
    x(m.tx);
    y(m.ty);
    // Takes the matrix apart into the fields: the length of the x axis is scaleX, and the
    // determinant divided by it gives scaleY with its sign. A horizontal mirror (a = -1, d = 1) is
    // thus stored as scaleY -1 with rotation 180, which builds the same matrix again. The fields
    // have no place for skew.
    const double sx = std::hypot(m.a, m.b);
    const double det = m.a * m.d - m.b * m.c;
    const double sy = sx == 0 ? std::hypot(m.c, m.d) : det / sx;
    scaleX(sx);
    scaleY(sy);
    rotation(std::atan2(m.b, m.a) * 180.0 / std::numbers::pi);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = transform();
    // Goes from the inside out, and the topmost object's own transform is included.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->transform());
    return m;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().transformPoint(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().transformPoint(p); }

double DisplayObject::mouseX() const { return stage_ ? globalToLocal({stage_->pointerX(), stage_->pointerY()}).x : 0; }
double DisplayObject::mouseY() const { return stage_ ? globalToLocal({stage_->pointerX(), stage_->pointerY()}).y : 0; }

Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    const Rectangle local = localBounds();
    // Spares the trip up the tree and back, which could bring in rounding errors.
    if (target == this) return local;
    Matrix m = concatenatedMatrix();
    if (target) m.concat(target->concatenatedMatrix().inverted());
    // Bounds without a size are reduced to their corner, moved into the target space.
    if (local.width == 0 && local.height == 0) {
        const Point p = m.transformPoint({local.x, local.y});
        return {p.x, p.y, 0, 0};
    }
    return m.transformRect(local);
}

double DisplayObject::width() const { return transform().transformRect(localBounds()).width; }
double DisplayObject::height() const { return transform().transformRect(localBounds()).height; }

void DisplayObject::width(double w) {
    const double own = localBounds().width;
    // Content 50 wide asked to be 100 wide gets scaleX 2. With no width of its own, no factor
    // would fit, so the scale stays.
    if (own != 0) scaleX(w / own);
}
void DisplayObject::height(double h) {
    const double own = localBounds().height;
    if (own != 0) scaleY(h / own);
}

bool DisplayObject::hitTestContent(Point local, bool) const { return contentBounds().contains(local.x, local.y); }

// The point stays in top-of-tree space through the recursion; each object converts it for itself.
// The first hit, in own content or in a child, ends the search.
bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(x, y);
    const Point local = globalToLocal({x, y});
    if (hitTestContent(local, true)) return true;
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(this))
        for (const auto& child : c->children())
            if (child->hitTestPoint(x, y, true)) return true;
    return false;
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

// The removal event goes out while stage_ still names the old stage, the added event once it names
// the new one. A parent hears of the change before its children do.
void DisplayObject::setStage(Stage* stage) {
    if (stage == stage_) return;
    const bool leaving = stage_ != nullptr;
    if (leaving) dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    stage_ = stage;
    if (stage) dispatchEvent(Event(Event::ADDED_TO_STAGE));
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(this)) {
        // A copy: listeners may change the children.
        const auto kids = c->children();
        // A listener may have taken the child away by now. Passing stage_ rather than the argument
        // follows any change a listener made to this object's own stage.
        for (const auto& child : kids)
            if (child->parent_ == this) child->setStage(stage_);
    }
}

} // namespace rt
