#pragma once

#include "engine/scene/routine.h"

namespace zul {

// Gives the flag `value` for that many seconds, and then the opposite. Start it on the script that owns the flag.
inline Routine holdFlag(bool* flag, bool value, double duration) {
  *flag = value;
  co_await seconds(duration);
  *flag = !value;
}

}  // namespace zul
