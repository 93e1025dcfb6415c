// The mode the shell leaves for the media player: HKCU "RoRirovove\MEDIA" "AV", 1 music,
// 2 video, read as its raw first 4 bytes whatever its type.
#pragma once

#include <ce/base.h>

namespace standin {

struct PlayerMode {
  bool present = false;  // the value could be read
  DWORD av = 0;
};

PlayerMode ReadPlayerMode();

// "music (AV 1)", "video (AV 2)", "unknown mode (AV 7)", "no mode (AV missing)" into a buffer
// of at least 64 characters.
void DescribePlayerMode(const PlayerMode& mode, LPWSTR out);

}  // namespace standin
