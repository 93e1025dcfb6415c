// The messages probes exchange with each other.
#pragma once

#include <ce/window.h>

namespace probe {

constexpr UINT kAsk = WM_USER + 10;     // a send: wParam n, lParam the asker; answered n * 6
constexpr UINT kNested = WM_USER + 11;  // a send back to the asker while it waits; answered 99
constexpr UINT kPing = WM_USER + 12;    // a post: wParam n, lParam the poster
constexpr UINT kPong = WM_USER + 13;    // the post back: wParam n + 1
constexpr UINT kStep = WM_USER + 1;     // the timer sequence's own posts: wParam its number

}  // namespace probe
