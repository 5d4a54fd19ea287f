// The look of a display object beyond its drawing (colour transform, filters,
// mask, blend mode), kept apart from the tree's bookkeeping.

#include "runtime/display/DisplayEffects.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

namespace {
const ColorTransform identity;
const FilterList none;
const std::shared_ptr<DisplayObject> noMask;
} // namespace

// The mask may live on elsewhere, and its maskOwner is a plain pointer that would otherwise
// outlast the owner.
DisplayEffects::~DisplayEffects() {
    if (mask && mask->effects_) mask->effects_->maskOwner = nullptr;
}

// Creates the record on first write. Getters read effects_ directly, so merely asking for a value
// does not create one.
DisplayEffects& DisplayObject::editEffects() {
    if (!effects_) effects_ = std::make_shared<DisplayEffects>();
    return *effects_;
}

const ColorTransform& DisplayObject::colorTransform() const { return effects_ ? effects_->colorTransform : identity; }

void DisplayObject::colorTransform(const ColorTransform& ct) {
    if (ct == colorTransform()) return;
    editEffects().colorTransform = ct;
    markDirty(DirtyContent);
}

FilterList DisplayObject::filters() const {
    FilterList copies;
    for (const auto& f : effects_ ? effects_->filters : none)
        if (f) copies.push_back(f->clone());
    return copies;
}

void DisplayObject::filters(const FilterList& list) {
    // Clearing filters that were never set needs no record.
    if (list.empty() && !effects_) return;
    FilterList copies;
    for (const auto& f : list)
        if (f) copies.push_back(f->clone());
    // Filters are not compared with the old ones, so an assignment that gets this far marks the
    // content dirty even when the list is equal.
    editEffects().filters = std::move(copies);
    markDirty(DirtyContent);
}

bool DisplayObject::hasFilters() const { return effects_ && !effects_->filters.empty(); }

const std::shared_ptr<DisplayObject>& DisplayObject::mask() const { return effects_ ? effects_->mask : noMask; }

void DisplayObject::mask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == mask().get() || m.get() == this) return;
    DisplayEffects& e = editEffects();
    // The old mask is released before e.mask is replaced, as that assignment may drop the last
    // reference to it. From here on it can be drawn as an ordinary object again.
    if (e.mask && e.mask->effects_) e.mask->effects_->maskOwner = nullptr;
    if (m) m->editEffects().maskOwner = this;
    e.mask = std::move(m);
    markDirty(DirtyContent);
}

bool DisplayObject::isMask() const { return effects_ && effects_->maskOwner; }

BlendMode DisplayObject::blendMode() const { return effects_ ? effects_->blendMode : BlendMode::Normal; }

void DisplayObject::blendMode(BlendMode mode) {
    if (mode == blendMode()) return;
    editEffects().blendMode = mode;
    markDirty(DirtyContent);
}

} // namespace rt
