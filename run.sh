#!/usr/bin/env bash
# Installs what is missing, builds Tavu and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
tavu_install_packages build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVU_BUILD_TESTS=OFF >/dev/null
cmake --build build --target tavu tavu_texts -j"$(nproc)"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found. To run Tavu on a virtual display:"
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' build/bin/tavu"
  exit 0
fi
exec build/bin/tavu "$@"
