#pragma once
// What a tween moves: one number of one object, read and written through a
// getter and a setter. When the property has an owner, the tween stops
// writing (and stops) once the owner is gone.

#include <functional>
#include <memory>
#include <string>

namespace rt {

class DisplayObject;

struct TweenProperty {
    std::function<double()> get;
    std::function<void(double)> set;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;

    // A property kept by the caller (a plain number, a lambda pair).
    static TweenProperty of(std::function<double()> get, std::function<void(double)> set);
    // A property of an object that the tween must not keep alive.
    static TweenProperty of(std::weak_ptr<const void> owner, std::function<double()> get,
                            std::function<void(double)> set);

    // A display object's property by name: "x", "y", "alpha", "scaleX",
    // "scaleY", "rotation", "width" or "height". The tween does not keep the
    // object alive. Throws std::invalid_argument for any other name.
    static TweenProperty of(const std::shared_ptr<DisplayObject>& object, const std::string& name);

    // False once the owner is gone.
    bool alive() const { return !hasOwner || !owner.expired(); }
};

} // namespace rt
