#!/usr/bin/env bash
# clang-tidy with the tree's .clang-tidy over every source of src/, read from the build's
# compile_commands.json (default: build/). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
run-clang-tidy-14 -p "$build_dir" -quiet -j "$(nproc)" "$PWD/src/" >"$build_dir/clang-tidy.log" 2>&1 || {
  grep -E "(warning|error): " "$build_dir/clang-tidy.log" | sort -u
  echo "clang-tidy found the above (full output: $build_dir/clang-tidy.log)"
  exit 1
}
echo "clang-tidy: src/ clean"
