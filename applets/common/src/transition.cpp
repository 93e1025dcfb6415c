/*
 * Breaks the move of a finished page onto the screen into copies and pauses. TransitionBlit
 * borrows the window's DC for TransitionToDc, which wraps both contexts as pieces for
 * PlayTransition; there a Player, living for one call, runs the chosen loop. The loops know their
 * target only as TransitionPieces, so they can be recorded as well as drawn.
 */
#include "applets/transition.h"

#include <algorithm>
#include <cstdint>

namespace {

using Coord = std::int64_t;

// Skin rectangles come from a settings file: sizes are worked out wide and handed on clamped,
// so an absurd rectangle cannot overflow.
int Narrow(Coord v) { return static_cast<int>(std::clamp<Coord>(v, INT32_MIN, INT32_MAX)); }

class Player {
 public:
  Player(const RECT& dest, const RECT& source, TransitionPieces& pieces)
      : d_(dest), s_(source), w_(Coord{dest.right} - dest.left), h_(Coord{dest.bottom} - dest.top), out_(pieces) {}

  void Plain() { Copy(d_.left, d_.top, w_, h_, s_.left, s_.top); }

  // The effects below place their pieces from the window's own origin, not from dest's
  // corner: they line up only for a page that starts at 0,0.
  void CentreOut() {
    // Width 800 gives half 400: j = 0 copies column 400 twice and j = 400 reaches columns 0 and
    // 800.
    const Coord half = w_ / 2;
    for (Coord j = 0; j <= half + 1; ++j) {
      out_.Pause(1);
      Copy(half - j, d_.top, 1, h_, half - j, s_.top);
      Copy(half + j, d_.top, 1, h_, half + j, s_.top);
    }
  }

  void Rows(DWORD pauseMs) {
    // Height 480 gives the even rows 480, 478 to 0 from the first copy and the odd rows 1, 3 to
    // 481 from the second, which together cover the page.
    for (Coord i = 0; i <= h_; i += 2) {
      out_.Pause(pauseMs);
      Copy(d_.left, h_ - i, w_, 1, d_.left, h_ - i);
      Copy(d_.left, i + 1, w_, 1, d_.left, i + 1);
    }
  }

  void Strips() {
    const Coord strip = w_ / 10;
    for (Coord i = 0; i <= 64; ++i) {
      // Every step copies each strip again from its left edge, a little wider. Multiplying before
      // dividing keeps the growth even: a strip of 80 is 40 wide at i = 32 and exactly 80 at i =
      // 64.
      for (Coord j = 0; j <= 10; ++j) Copy(j * strip, d_.top, strip * i / 64, h_, j * strip, s_.top);
    }
  }

  void LeftToRight() {
    for (Coord i = 0; i <= w_; ++i) {
      Copy(i, d_.top, 1, h_, i, s_.top);
      out_.Pause(1);
    }
  }

 private:
  void Copy(Coord x, Coord y, Coord width, Coord height, Coord sx, Coord sy) {
    out_.Copy(Narrow(x), Narrow(y), Narrow(width), Narrow(height), Narrow(sx), Narrow(sy));
  }

  const RECT d_;
  const RECT s_;
  const Coord w_;
  const Coord h_;
  TransitionPieces& out_;
};

}  // namespace

void PlayTransition(LONG* effect, const RECT& dest, const RECT& source, DWORD rowPauseMs, TransitionPieces& pieces) {
  Player player(dest, source, pieces);
  switch (static_cast<DWORD>(*effect)) {
    case TRANSITION_PLAIN:
      return player.Plain();
    case TRANSITION_CENTRE_OUT:
      return player.CentreOut();
    case TRANSITION_ROWS:
      return player.Rows(rowPauseMs);
    case TRANSITION_STRIPS:
      return player.Strips();
    case TRANSITION_LEFT_TO_RIGHT:
      return player.LeftToRight();
    default:
      *effect = TRANSITION_PLAIN;
      return player.Plain();
  }
}

void DcTransitionPieces::Copy(int x, int y, int width, int height, int sx, int sy) {
  BitBlt(dest_, x, y, width, height, source_, sx, sy, SRCCOPY);
}

void DcTransitionPieces::Pause(DWORD ms) { Sleep(ms); }

void TransitionToDc(HDC destDc, HDC sourceDc, const RECT& dest, const RECT& source, LONG* effect, DWORD rowPauseMs) {
  DcTransitionPieces pieces(destDc, sourceDc);
  PlayTransition(effect, dest, source, rowPauseMs, pieces);
}

int TransitionBlit(HWND window, HDC sourceDc, const RECT& dest, const RECT& source, LONG* effect) {
  HDC windowDc = GetDC(window);
  TransitionToDc(windowDc, sourceDc, dest, source, effect, TRANSITION_ROW_PAUSE_MS);
  ReleaseDC(window, windowDc);
  return 0;
}
