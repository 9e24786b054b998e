#!/bin/sh
# Runs the picker benchmark of the bench build (make bench) against a
# private Xvfb of 1280x1024x24, at 100% scale. Extra arguments go to the
# benchmark (the number of ticks, 100000 by default).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build-bench}

if [ ! -x "$build/bench/picker/picker_bench" ]; then
    echo "picker bench: $build/bench/picker/picker_bench is not built; run make bench" >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$build/bench/picker/picker_bench" "$@"
