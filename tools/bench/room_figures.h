#pragma once

#include "bench/figures.h"

namespace zav::bench {

// Bytes a second that one remote bike's stream takes on the wire, the game riding as its owner.
double BikeStream(const Trial& trial);
// Milliseconds by which the game shows a copy behind where its owner was.
double CopyDelay(const Trial& trial);

}  // namespace zav::bench
