#!/bin/sh
# Builds the picker benchmark and runs it against a private Xvfb of
# 1280x1024x24, at 100% scale. Extra arguments go to the benchmark
# (the number of ticks, 100000 by default).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVEL_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target picker_bench >/dev/null

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$build/bench/picker/picker_bench" "$@"
