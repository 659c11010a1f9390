#pragma once

namespace zav {

// Which handle a selected object shows, and whether its axes are the object's own or the world's.
enum class LE_EObjectEditMode { NO_EDIT, MOVE, ROTATE, SCALE, SMART };
enum class LE_EObjectEditSpace { SELF, WORLD };

}  // namespace zav
