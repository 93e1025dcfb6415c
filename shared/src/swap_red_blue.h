// The channel swap that turns decoded rows into bitmap rows.
#pragma once

#include <ce/base.h>

// One row of n pixels from R, G, B into B, G, R; to[] and from[] do not overlap. Bytes past the
// row's pixels are neither read nor written.
void SwapRedAndBlue(const BYTE* from, BYTE* to, int n);
