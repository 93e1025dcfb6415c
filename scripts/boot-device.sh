#!/usr/bin/env bash
# Builds everything and boots the sample device: a viewer window where a display exists,
# headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

missing=()
for tool in devsim mkimage; do
  [ -x "build/bin/$tool" ] || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Built everything there is. Not there yet: ${missing[*]} (the simulated device cannot boot)."
  exit 0
fi

root=devroot
devsim=(build/bin/devsim --root "$root")
if [ ! -d "$root" ]; then
  echo "Making the sample device in $root/"
  build/bin/mkimage "$root"
else
  echo "Using the device in $root/ (build/bin/mkimage $root brings its programs up to date and keeps its state;"
  echo "add --fresh for a new device)"
fi

if "${devsim[@]}" ping >/dev/null 2>&1; then
  echo "The device in $root/ is already running."
elif [ -e "$root/windows/startgate.exe" ]; then
  # Power-on: the boot launcher decides what runs.
  "${devsim[@]}" boot '\windows\startgate.exe'
else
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
