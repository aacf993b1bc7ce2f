#!/usr/bin/env bash
# Installs what is missing, builds Tavu with its tests and runs them headless.
# TAVU_BUILD_DIR and TAVU_CMAKE_ARGS choose another build (the sanitizer build, say).
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
tavu_install_packages build test
build_dir="${TAVU_BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVU_BUILD_TESTS=ON ${TAVU_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# TAVU_BESIDE_TESTS: a command (CI's static checks) run at the lowest priority while the
# tests run, on the processor time that the tests spend waiting for windows and brokers.
beside=""
if [[ -n ${TAVU_BESIDE_TESTS:-} ]]; then
  nice -n 19 bash -c "$TAVU_BESIDE_TESTS" &
  beside=$!
fi
status=0
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j"$(nproc)" || status=$?
if [[ -n $beside ]]; then
  wait "$beside" || { echo "Failed beside the tests: $TAVU_BESIDE_TESTS"; status=1; }
fi
exit $status
