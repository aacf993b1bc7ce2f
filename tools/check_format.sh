#!/usr/bin/env bash
# Every C++ source of the tree follows .clang-format; prints what would change and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
format="${CLANG_FORMAT:-clang-format-14}"
mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
"$format" --dry-run --Werror "${files[@]}"
echo "Format: ${#files[@]} files clean"
