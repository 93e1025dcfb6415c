// Drawing a stand-in's window: background, label and close box.
#pragma once

#include <ce/base.h>

namespace standin {

struct Standin;

void PaintStandin(HDC dc, const RECT& client, const Standin& standin);

}  // namespace standin
