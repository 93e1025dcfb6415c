// How the composed page reaches the screen: the transition of PARAM_TRANSITION, played from the
// back buffer's origin over the window's size.
#pragma once

#include <applets/transition.h>

// The effect of this run, TRANSITION_PLAIN until read.
extern int g_nTransitionEffect;

// The page paces the rows effect faster than the usual settings page.
constexpr DWORD EDITION_ROW_PAUSE_MS = 1;

// PARAM_TRANSITION into g_nTransitionEffect; an unreadable slot is written as 0.
void ReadTransitionEffect();

// The pieces of one paint's copy of the page, for the window's size.
void PlayPageTransition(TransitionPieces& pieces);
