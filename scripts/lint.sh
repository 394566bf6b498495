#!/usr/bin/env bash
# Checks the formatting of all sources, lints the scripts, and runs clang-tidy on what is delivered.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${LINT_PACKAGES[@]}" "${LINUX_PACKAGES[@]}"

files() { git ls-files -z --cached --others --exclude-standard -- "$@"; }

files '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
files '*.sh' .ci/run | xargs -0 shellcheck --external-sources

# clang-tidy goes by the Linux build's compile commands, which have no Windows-only sources.
cmake --preset linux --log-level=WARNING >/dev/null
files '*.cpp' ':!tests' ':!bench' ':!platform/windows' |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build/linux --quiet 2>&1 |
    sed '/ warnings\? generated\.$/d'
echo "Formatting and lint: clean"
