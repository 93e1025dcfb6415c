// Whether a player's expression is made of the four dealt card values.
#pragma once

#include <classlib/cstring.h>

#include <cstdint>

// The empty text when the expression is accepted, otherwise the build's message for the
// test it failed. The expression is taken as a copy, which the check rewrites (cards of 10
// and more become one letter each). The game's dialog calls this as ::CheckExpression.
CString CheckExpression(CString expression, std::int32_t card0, std::int32_t card1, std::int32_t card2,
                        std::int32_t card3);
