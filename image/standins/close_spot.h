// Where a stand-in's window draws its close box, and the touch area that closes it: a little
// larger than the box, so that a finger near its corner still hits it.
#pragma once

#include <ce/base.h>

namespace standin {

// The stand-ins cover the whole 800 x 480 screen.
constexpr RECT kScreen{0, 0, 800, 480};

constexpr RECT kCloseBox{720, 16, 784, 80};
constexpr RECT kCloseTouch{704, 0, 800, 96};

constexpr bool InCloseTouch(int x, int y) {
  return x >= kCloseTouch.left && x < kCloseTouch.right && y >= kCloseTouch.top && y < kCloseTouch.bottom;
}

}  // namespace standin
