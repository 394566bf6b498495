#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, in a prefix of the project's own.
#   scripts/wine.sh PROGRAM [ARGUMENT]...
#   scripts/wine.sh --session COMMAND...   runs COMMAND with Wine kept up on a display of its own
set -euo pipefail
build=$(cd "$(dirname "$0")/.." && pwd)/build

export WINEPREFIX=$build/wine
export WINEPATH=Z:$build/windows/bin
export WINEDEBUG=${WINEDEBUG:--all}
# No offers to download add-ons, no menu entries, and no debugger window that waits after a crash.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=;winedbg.exe="
# Wine stores file names in the locale's encoding, and takes its code page, 1252 here, from it.
export LC_ALL=C.UTF-8
mkdir -p "$WINEPREFIX"

# Debian's Wine does not reserve the fixed addresses that it needs. With a heap placed at random,
# one start in some thousands finds them taken and fails. Children inherit this setting.
fixed_addresses=(setarch --addr-no-randomize)
"${fixed_addresses[@]}" true 2>/dev/null || fixed_addresses=()

case ${1-} in
--session)
    exec "${fixed_addresses[@]}" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" --on-display "${@:2}"
    ;;
--on-display)
    # A server left from another display would open its windows there.
    wineserver --kill 2>/dev/null || true
    wineserver --wait
    trap 'wineserver --kill; wineserver --wait' EXIT
    wineserver --persistent
    # Wine's background programs start here, or they would hold a test's output open for ever.
    wine wineboot >"$build/wine.log" 2>&1 || { cat "$build/wine.log" >&2 && exit 1; }
    # The display has no window manager, and Wine would wait two seconds for one at every window.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$build/wine.log" 2>&1
    "${@:2}"
    ;;
*)
    exec "${fixed_addresses[@]}" wine "$@"
    ;;
esac
