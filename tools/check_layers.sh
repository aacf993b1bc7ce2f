#!/usr/bin/env bash
# What the build's link graph cannot see, checked on the sources: no Qt below ui/widgets
# nor in the translator's check, and no mutable namespace-scope or function-static
# variable anywhere in src/.
set -uo pipefail
cd "$(dirname "$0")/../src"
failed=0

# forbid <folder> <pattern> <what>: no source in the folder includes what the pattern matches.
forbid() {
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "^#include $2" "$1")
  if [[ -n $hits ]]; then
    echo "$1 must not include $3:"
    echo "$hits"
    failed=1
  fi
}

# What may include what is the link graph, held by the build (cmake/TavuLayers.cmake). What
# linking cannot see: the rules and the text library are plain C++ (no Qt header even
# where Qt happens to be on the include path), and so is the translator's check.
forbid textlib '<Q' "Qt"
forbid core '<Q' "Qt"
forbid translator '<Q' "Qt"

# Variables that live for the whole run and can change: a function-static or a
# namespace-scope variable that is not const.
statics=$(grep -rnE --include='*.h' --include='*.cpp' '^\s*static\s' . |
  grep -vE 'static_(cast|assert)|static\s+(inline\s+)?(constexpr|const)\b|^\S+:\s*static\s[^=]*\(')
globals=$(grep -rnE --include='*.h' --include='*.cpp' '^[A-Za-z_][A-Za-z0-9_:<>,*& ]* [A-Za-z_][A-Za-z0-9_]*( = [^;]*|\{[^}]*\})?;$' . |
  grep -vE ':[0-9]+:(inline )?(constexpr|const|using|typedef|class|struct|enum|namespace|return|friend|extern)\b|\bconst\b')
# The one exception: a signal handler is given no context, so the pipe it writes to is
# the process's (an atomic, set while a QuitSignals object holds the signals).
globals=$(printf '%s\n' "$globals" | grep -vE '^\./app/instance/quit_signals\.cpp:[0-9]+:std::atomic<int> signalPipe\{-1\};$')
if [[ -n $statics$globals ]]; then
  echo "Mutable process-wide state (it belongs in the Session):"
  printf '%s\n' "$statics" "$globals" | grep -v '^$'
  failed=1
fi

[[ $failed -eq 0 ]] && echo "Plain C++ below the widgets, and no process-wide state: clean"
exit $failed
