/*
 * Returns the screen target's own pixel pointer, not a copy.
 */
#include "ce_testing/private_screen.h"

#include "gdi/screen_target.h"

namespace ce::testing {

std::uint32_t* PrivateScreen() { return ce::gdi::GetScreen().pixels; }

}  // namespace ce::testing
