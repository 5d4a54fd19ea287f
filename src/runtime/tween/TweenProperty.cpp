/*
 * Builds the getter and setter pair through which a tween reads and writes one number. The
 * overload with an owner builds on the plain one. The named overload looks a display property up
 * in a table, then hands the owner overload the object and two lambdas that call the chosen member
 * functions.
 */
#include "runtime/tween/TweenProperty.h"

#include <stdexcept>

#include "runtime/display/DisplayObject.h"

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
    // The owner is tested before the next line moves it out, since a moved-from weak pointer is
    // empty and would count as expired.
    p.hasOwner = !owner.expired();
    p.owner = std::move(owner);
    return p;
}

TweenProperty TweenProperty::of(const std::shared_ptr<DisplayObject>& object, const std::string& name) {
    using Get = double (DisplayObject::*)() const;
    using Set = void (DisplayObject::*)(double);
    // The table's property names are overloaded as getter and setter, so the types of these two
    // fields decide which overload each &DisplayObject::x stands for.
    struct Named {
        const char* name;
        Get get;
        Set set;
    };
    static const Named kNamed[] = {
        {"x", &DisplayObject::x, &DisplayObject::x},
        {"y", &DisplayObject::y, &DisplayObject::y},
        {"alpha", &DisplayObject::alpha, &DisplayObject::alpha},
        {"scaleX", &DisplayObject::scaleX, &DisplayObject::scaleX},
        {"scaleY", &DisplayObject::scaleY, &DisplayObject::scaleY},
        {"rotation", &DisplayObject::rotation, &DisplayObject::rotation},
        {"width", &DisplayObject::width, &DisplayObject::width},
        {"height", &DisplayObject::height, &DisplayObject::height},
    };
    if (!object) throw std::invalid_argument("tween of \"" + name + "\" on no object");
    for (const auto& n : kNamed) {
        if (name != n.name) continue;
        // Raw access is safe: the owner check stops the tween before the object goes.
        DisplayObject* raw = object.get();
        return of(
            std::weak_ptr<const void>(object), [raw, get = n.get] { return (raw->*get)(); },
            [raw, set = n.set](double v) { (raw->*set)(v); });
    }
    throw std::invalid_argument("no tweenable display property \"" + name + "\"");
}

} // namespace rt
