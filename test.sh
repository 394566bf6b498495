#!/usr/bin/env bash
# Installs what is missing, then builds and tests the presets named, or all three.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

presets=("$@")
((${#presets[@]})) || presets=(linux sanitize windows)

for preset in "${presets[@]}"; do
    case $preset in
    linux | sanitize)
        install_missing "${LINUX_PACKAGES[@]}"
        session=()
        ;;
    windows)
        install_missing "${WINDOWS_PACKAGES[@]}"
        session=(scripts/wine.sh --session)
        ;;
    *)
        echo "usage: ./test.sh [linux | sanitize | windows]..." >&2
        exit 2
        ;;
    esac

    echo "=== $preset ==="
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    "${session[@]}" ctest --preset "$preset"
done
