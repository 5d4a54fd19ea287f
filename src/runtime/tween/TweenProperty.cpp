#include "runtime/tween/TweenProperty.h"

namespace rt {

TweenProperty TweenProperty::of(std::function<double()> get, std::function<void(double)> set) {
    TweenProperty p;
    p.get = std::move(get);
    p.set = std::move(set);
    return p;
}

TweenProperty TweenProperty::of(std::weak_ptr<const void> owner, std::function<double()> get,
                                std::function<void(double)> set) {
    TweenProperty p = of(std::move(get), std::move(set));
    p.hasOwner = !owner.expired();
    p.owner = std::move(owner);
    return p;
}

} // namespace rt
