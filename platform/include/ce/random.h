// The platform C library's pseudo-random numbers. A program linked with the runtime gets the
// platform's rand and srand in place of the host's, so that a sequence is fixed by its seed as
// on the device: each rand steps a 32-bit state (state * 214013 + 2531011, wrapping) and
// returns its bits 16 to 30; srand sets the state, and before any srand it is 1.
#pragma once

#include <cstdlib>

#undef RAND_MAX
#define RAND_MAX 0x7FFF
