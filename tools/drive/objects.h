#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav::drive {

// By name or path, an active object before a hidden one; "@bike" is the local bike and "@copy" the first
// other rider's, and either may begin a path.
Ref<Object> FindObject(World& world, const std::string& name);
// "Component.field", on the object or else below it. "Object.position" and its like are the object's own;
// "Paint.bike", "Paint.suit", "Paint.helmet" and "Paint.goggles" name the picture drawn on that part.
// Throws Failure.
std::string ReadField(Object& object, const std::string& what);

}  // namespace zav::drive
