#!/usr/bin/env bash
# Cross-builds a static libtiff from Debian's source package into PREFIX. CMake calls this.
set -euo pipefail
prefix=${1:?usage: build-windows-tiff.sh PREFIX}
toolchain=$(cd "$(dirname "$0")/../cmake" && pwd)/MinGW.cmake

work=$(mktemp -d)
# The steps are quiet unless they fail.
trap '(($? == 0)) || cat "$work/log" >&2; rm -rf "$work"' EXIT
cd "$work"
mkdir -p sources lists/partial cache

# A private deb-src twin of the machine's own sources leaves the system's lists untouched.
shopt -s nullglob
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -f $file ]] || continue
    sed -E -e '/^deb-src/d' -e 's/^deb[[:space:]]/deb-src /' -e 's/^Types:.*/Types: deb-src/' \
        "$file" >"sources/$(basename "$file")"
done
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources"
    -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=$(id -un)")

echo "Fetching the source package of libtiff"
apt-get "${apt_options[@]}" update >>log 2>&1 || true # not every source has source packages
# A mirror may lack the newest version that it lists.
for version in $(apt-cache "${apt_options[@]}" showsrc tiff | sed -n 's/^Version: //p' | sort -urV); do
    apt-get "${apt_options[@]}" source "tiff=$version" >>log 2>&1 && break
done
trees=(tiff-*/)
if ((${#trees[@]} == 0)); then
    echo "The source package 'tiff' could not be fetched." >>log
    exit 1
fi

echo "Building libtiff $version for Windows"
cmake -S "${trees[0]}" -B build -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DBUILD_SHARED_LIBS=OFF -Dcxx=OFF -Dtiff-{tools,tests,contrib,docs}=OFF >log 2>&1
cmake --build build --target install >log 2>&1
