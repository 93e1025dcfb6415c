// Screen transitions: how a settings page, finished in an off-screen device context, reaches
// the window, at once or piece by piece. The effect is PARAM_TRANSITION as read at the
// program's start.
#pragma once

#include <ce/base.h>
#include <ce/gdi.h>
#include <ce/window.h>

enum TransitionEffect : LONG {
  TRANSITION_PLAIN = 0,          // at once
  TRANSITION_CENTRE_OUT = 1,     // from the vertical centre line outwards, a column to each side per step
  TRANSITION_ROWS = 2,           // rows from the bottom up and from the top down, interleaved
  TRANSITION_STRIPS = 3,         // eleven vertical strips opening together in 65 steps
  TRANSITION_LEFT_TO_RIGHT = 4,  // wiped in a column at a time
};

// The pause before each step of TRANSITION_ROWS in the usual settings page.
constexpr DWORD TRANSITION_ROW_PAUSE_MS = 5;

// Where the pieces of a transition go: SRCCOPY blits and pauses on the device clock.
class TransitionPieces {
 public:
  virtual ~TransitionPieces() = default;
  // width x height pixels from sx, sy of the source to x, y of the destination.
  virtual void Copy(int x, int y, int width, int height, int sx, int sy) = 0;
  virtual void Pause(DWORD ms) = 0;
};

// The pieces as SRCCOPY blits from a source device context onto a destination one, the pauses
// as Sleep. Both DCs stay the caller's.
class DcTransitionPieces : public TransitionPieces {
 public:
  DcTransitionPieces(HDC dest, HDC source) : dest_(dest), source_(source) {}
  void Copy(int x, int y, int width, int height, int sx, int sy) override;
  void Pause(DWORD ms) override;

 private:
  HDC dest_;
  HDC source_;
};

// Plays the effect *effect for the destination and source rectangles. A value outside 0..4 is
// played as TRANSITION_PLAIN and *effect becomes TRANSITION_PLAIN, so that later paints of
// the run do not look at it again. rowPauseMs is the pause before each step of
// TRANSITION_ROWS.
void PlayTransition(LONG* effect, const RECT& dest, const RECT& source, DWORD rowPauseMs, TransitionPieces& pieces);

// The transition from a memory device context onto another device context (a paint DC, say).
void TransitionToDc(HDC destDc, HDC sourceDc, const RECT& dest, const RECT& source, LONG* effect, DWORD rowPauseMs);

// The transition onto the window, through its own device context, with the usual settings
// page's pacing. Returns 0.
int TransitionBlit(HWND window, HDC sourceDc, const RECT& dest, const RECT& source, LONG* effect);
