#!/usr/bin/env bash
# The libraries' one-way arrows and the absence of process-wide state, checked on the
# sources: app -> ui -> ui/widgets -> core -> textlib, no Qt below ui/widgets nor in the
# translator's check, and no mutable namespace-scope or function-static variable anywhere
# in src/.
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

forbid textlib '[<"](Q|core/|ui/|app/)' "Qt, core, ui or app"
forbid core '[<"](Q|ui/|app/)' "Qt, ui or app"
# Feature folders sit on top of the core: the core's own files never reach into them.
hits=$(grep -rnE --include='*.h' --include='*.cpp' --exclude-dir=characters '^#include "core/characters/' core)
if [[ -n $hits ]]; then
  echo "core must not include the characters feature:"
  echo "$hits"
  failed=1
fi
forbid ui/widgets '"(ui/(shell|tools|combat|accessory|rolllog|table)|app)/' "the windows or start-up"
forbid ui '"app/' "start-up"
# The shared table is a feature folder: the windows below it reach it only through the
# session, and its core knows nothing of the table's windows.
for folder in ui/shell ui/tools ui/combat ui/accessory ui/rolllog; do
  forbid $folder '"ui/table/' "the shared table (the session holds what the shell needs)"
done

# The shared table is a module loaded on first use: start-up reaches it only through its
# entry point, and nothing outside it maps a network library.
forbid app '"ui/table/' "the shared table (app/table_module loads its module)"
for folder in app ui/shell ui/tools ui/combat ui/accessory ui/rolllog ui/characters ui/widgets; do
  forbid $folder '<Q(LocalSocket|LocalServer|Tcp|Udp|Ssl|Network|HostAddress|Dns)' "a network class (only the table's module may)"
done
# The single-instance and quit-signal machinery has no window: only the core and Qt.
forbid app/instance '"(ui/|app/[a-z_]+\.h)' "the windows or the rest of start-up"
forbid translator '[<"](Q|ui/|app/)' "Qt, ui or app"
# The characters window sits above the shell and the tools: only start-up reaches it.
hits=$(grep -rnE --include='*.h' --include='*.cpp' --exclude-dir=characters '^#include "ui/characters/' ui)
if [[ -n $hits ]]; then
  echo "ui must not include the characters window:"
  echo "$hits"
  failed=1
fi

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

[[ $failed -eq 0 ]] && echo "Layers and state: clean"
exit $failed
