# shellcheck shell=bash
# Sourced by the other scripts: the Debian packages that each job needs, and how to get them.

# shellcheck disable=SC2034
{
    LINUX_PACKAGES=(g++ cmake ninja-build libtiff-dev binutils-mingw-w64-x86-64
        libgtest-dev libgmock-dev libbenchmark-dev locales)
    WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev
        googletest wine wine64 xvfb xauth)
    LINT_PACKAGES=(git clang-format clang-tidy shellcheck)
}

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, yet the packages may well come from another.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}
