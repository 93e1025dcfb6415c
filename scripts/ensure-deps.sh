#!/usr/bin/env bash
# Installs the Debian packages the project needs (as root), or prints the apt-get line to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang
  libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev libpng-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev
  fonts-liberation2 fonts-wqy-zenhei fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
