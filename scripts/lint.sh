#!/usr/bin/env bash
# Checks the formatting of the sources and lints the scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${LINT_PACKAGES[@]}"

files() { git ls-files -z --cached --others --exclude-standard -- "$@"; }

files '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
files '*.sh' .ci/run | xargs -0 shellcheck --external-sources
echo "Formatting and lint: clean"
