#pragma once

#include "bench/figures.h"

namespace zav::bench {

// Milliseconds of the web service on loopback, each on a fresh database: one signed login (key handshake
// and login), and one poll of the notifications of 50 signed-in players, one after the other.
double SignedLogin(const Trial& trial);
double PollOfFifty(const Trial& trial);

}  // namespace zav::bench
