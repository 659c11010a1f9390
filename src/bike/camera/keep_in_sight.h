#pragma once

#include "platform/math/vector.h"

namespace zav {

class Physics;
class RigidBody;

// Where a camera that would stand at `wanted`, watching `subject`, can stand without being inside or behind
// something solid: on the line from the subject, short of the first thing in the way. `own` is the watched
// body, with all that hangs on it, which never counts. Things that only cameras keep out of, such as the
// crowns of trees, count too.
Vec3 KeepInSight(Physics& physics, Vec3 subject, Vec3 wanted, const RigidBody* own);

}  // namespace zav
