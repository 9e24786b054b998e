#!/bin/sh
# The converter against iconv on a generated template tree of about
# CONVERTER_FILES files and CONVERTER_MB megabytes (GBK pages, UTF-8
# scripts, ASCII style sheets, binary pictures), all in the same run:
#   floor     iconv over the GBK pages' bytes as one stream
#   per file  find -exec iconv, one process per page, written back in place
#   converter tessavel-convert --to utf-8 (detects every file, backs up,
#             syncs, replaces atomically), then --dry-run alone
# then the window's longest event-loop stall, and peak memory at the
# tree's size and at twice its size.
set -eu
build=${BUILD_DIR:-build-bench}
here=$(cd "$(dirname "$0")" && pwd)
files=${CONVERTER_FILES:-20000}
mb=${CONVERTER_MB:-200}
work=${CONVERTER_WORK:-$(mktemp -d "${TMPDIR:-/tmp}/converter-bench.XXXXXX")}
convert="$build/tessavel-convert"
trap 'rm -rf "$work"' EXIT

fresh() {
    rm -rf "$work/tree" "$work"/tree-*
    python3 "$here/make-tree.py" "$work/tree" "$1" "$2"
    sync
}
# Wall time of a command in seconds; its peak resident set in KB.
seconds() {
    python3 -c 'import sys, time, subprocess
t = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print("%.2f" % (time.monotonic() - t))' "$@"
}
peak_kb() {
    python3 -c 'import sys, resource, subprocess
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}

fresh "$files" "$mb"
total=$(du -sm "$work/tree" | cut -f1)
pages=$(find "$work/tree" -name '*.html' | wc -l)
pagemb=$(find "$work/tree" -name '*.html' -print0 | du -cm --files0-from=- | tail -1 | cut -f1)
echo "tree: $(find "$work/tree" -type f | wc -l) files, ${total} MB; $pages GBK pages, ${pagemb} MB"

floor=$(seconds sh -c "find '$work/tree' -name '*.html' -print0 | xargs -0 cat | iconv -f GBK -t UTF-8 > /dev/null")
perfile=$(seconds sh -c "find '$work/tree' -name '*.html' -exec sh -c 'iconv -f GBK -t UTF-8 \"\$1\" > \"\$1.tmp\" && mv \"\$1.tmp\" \"\$1\"' _ {} \\;")
fresh "$files" "$mb"
dry=$(seconds "$convert" --to utf-8 --dry-run "$work/tree")
full=$(seconds "$convert" --to utf-8 "$work/tree")
# The same run in memory (tmpfs), where a sync costs nothing: what the
# converter itself costs, apart from waiting for the disk.
inmemory=0
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    shm=$(mktemp -d /dev/shm/converter-bench.XXXXXX)
    python3 "$here/make-tree.py" "$shm/tree" "$files" "$mb"
    inmemory=$(seconds "$convert" --to utf-8 "$shm/tree")
    rm -rf "$shm"
fi
python3 - "$floor" "$perfile" "$dry" "$full" "$inmemory" <<'PY'
import sys
floor, perfile, dry, full, inmemory = map(float, sys.argv[1:])
print("iconv, one stream (floor):     %7.2f s   1.00x" % floor)
print("find -exec iconv, per file:    %7.2f s  %5.1fx" % (perfile, perfile / floor))
print("tessavel-convert --dry-run:    %7.2f s  %5.1fx" % (dry, dry / floor))
print("tessavel-convert (full run):   %7.2f s  %5.1fx" % (full, full / floor))
if inmemory:
    print("tessavel-convert, tree in tmpfs: %5.2f s  %5.1fx" % (inmemory, inmemory / floor))
PY

fresh "$files" "$mb"
stall=${STALL_BENCH:-$build/bench/converter/converter_stall_bench}
if [ -x "$stall" ]; then
    QT_QPA_PLATFORM=offscreen "$stall" "$work/tree"
fi

fresh "$files" "$mb"
small=$(peak_kb "$convert" --to utf-8 "$work/tree")
fresh "$((files * 2))" "$((mb * 2))"
large=$(peak_kb "$convert" --to utf-8 "$work/tree")
echo "peak memory: ${small} KB at $files files, ${large} KB at $((files * 2)) files"
