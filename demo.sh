#!/usr/bin/env bash
# Installs what is missing, builds for Linux, and runs both plug-ins on the sample pictures.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

run() {
    printf '\n$ %s\n' "$*"
    "$@"
}

# What a user would type: for each label, the numbers of the objects of that shape.
marks() {
    local label
    for label in disc rod ring; do
        awk -v label="$label" '$0 == label { printf "%d ", NR - 1 } END { print "" }' first.txt
    done
}

install_missing "${LINUX_PACKAGES[@]}"
run cmake --preset linux --log-level=WARNING
run cmake --build --preset linux --target plughost NIVRA Polar som_programs

run rm -rf build/demo
run mkdir build/demo
run cp -r build/linux/bin/. samples/{first,second}.{tif,txt} samples/train.ini build/demo
run cd build/demo

# The two configurations differ in the mode alone. The host's settings say which one is in use.
sed 's/^NIVRA_COLLECT=1/NIVRA_COLLECT=0/' train.ini >classify.ini
for job in train classify; do
    printf '[NIVRA_CONFIG]\nNIVRA_INI_CONF_PATH=%s\n' "$job.ini" >"host-$job.ini"
done

marks | run ./plughost run NIVRA.so --settings host-train.ini --image first.tif --out trained
run ./plughost run NIVRA.so Polar.so --settings host-classify.ini --image second.tif --out classified

total=$(wc -l <second.txt)
# The save file has a line for each object: image, x, y and label.
right=$(paste second.txt shapes.cod.save | awk '$1 == $5 { ++right } END { print right + 0 }')

cat <<END

$right of $total objects of the second picture got their right label.
The results are in build/demo:
  shapes.inp, shapes.cod     the saved labels, and the trained map
  classified/objects.csv     each object with its features, node and label
  classified/object-N.tif    the polar images
END
if ((right * 100 < total * 95)); then
    echo "That is less than 95 %." >&2
    exit 1
fi
