#!/usr/bin/env bash
# Builds everything and boots the sample device: a viewer window where a display exists,
# headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-deps.sh
cmake -S . -B build-device -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-device

root=devroot
devsim=(build-device/bin/devsim --root "$root")
# A rebuild brings the device's programs and content up to date and keeps its own state
# (parameter file, registry, installed files); `build-device/bin/mkimage devroot --fresh` starts anew.
echo "Making the sample device in $root/"
build-device/bin/mkimage "$root"

if "${devsim[@]}" ping >/dev/null 2>&1; then
  echo "The device in $root/ is already running."
else
  # Power-on: the boot launcher decides what runs.
  "${devsim[@]}" boot
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "${devsim[@]}" view
fi
cat <<TEXT
No display here, so the device runs headless. To look at it and drive it:
  ${devsim[*]} screencap screen.png     the screen as a picture
  ${devsim[*]} logcat --follow          the journal: debug output and every driver call
  ${devsim[*]} input tap X Y | key ESC  the pen and the hardware keys
  ${devsim[*]} windows                  the windows on the screen
  ${devsim[*]} shutdown                 switch it off
TEXT
