#!/usr/bin/env bash
# clang-tidy with the tree's .clang-tidy over every source of src/, read from the build's
# compile_commands.json (default: build/). Any finding fails. GCC's precompiled headers
# mean nothing to clang, so the commands are read without them: every source includes
# what it uses itself.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
commands="$build_dir/clang-tidy"
mkdir -p "$commands"
python3 - "$build_dir/compile_commands.json" "$commands/compile_commands.json" <<'PY'
import json, re, sys
entries = json.load(open(sys.argv[1]))
for entry in entries:
    entry["command"] = re.sub(r" -Winvalid-pch -include \S+cmake_pch\.hxx", "", entry["command"])
json.dump(entries, open(sys.argv[2], "w"))
PY
run-clang-tidy-14 -p "$commands" -quiet -j "$(nproc)" "$PWD/src/" >"$build_dir/clang-tidy.log" 2>&1 || {
  grep -E "(warning|error): " "$build_dir/clang-tidy.log" | sort -u
  echo "clang-tidy found the above (full output: $build_dir/clang-tidy.log)"
  exit 1
}
echo "clang-tidy: src/ clean"
