#!/bin/sh
# compare.sh BUILD PAIRS: starts the program, the same-pixels floor and a
# bare window in turn, PAIRS times each, under the X server this runs in.
# Each start reports its first frame, peak RSS and CPU time; the ratios are
# taken within each round (program/floor, floor/bare, program/bare), so
# that a load that comes and goes hits both sides of a ratio alike. Prints
# the median of each ratio with its interquartile range, then the
# instruction counts to the first frame where valgrind is there.
set -eu
build=$1
pairs=$2
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 LC_ALL=C.UTF-8
out=$(mktemp)
i=0
while [ "$i" -lt "$pairs" ]; do
    for which in tessavel floor bare; do
        BENCH_START_NS=$(date +%s%N) "$build/bench/startup/bench_start_$which" \
            | sed "s/^/$i $which /" >> "$out"
    done
    i=$((i + 1))
done
awk '
function sort(arr, n,    i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (arr[j] < arr[i]) { t = arr[i]; arr[i] = arr[j]; arr[j] = t }
}
function q(arr, n, p,    k) { k = int(p * (n - 1)) + 1; return arr[k] }
function report(label, arr, n) {
    sort(arr, n)
    printf "%-30s %6.3fx  (IQR %.3f-%.3f, %d rounds)\n", label, q(arr, n, 0.5), q(arr, n, 0.25), q(arr, n, 0.75), n
}
function median(arr, n) { sort(arr, n); return q(arr, n, 0.5) }
{
    for (f = 3; f <= NF; f++) { split($f, kv, "="); v[$1, $2, kv[1]] = kv[2] }
    rounds[$1] = 1
}
END {
    n = 0
    for (r in rounds) {
        n++
        split("first_frame_ms peak_rss_kb cpu_ms", keys, " ")
        for (k = 1; k <= 3; k++) {
            key = keys[k]
            tf[key, n] = v[r, "tessavel", key] / v[r, "floor", key]
            fb[key, n] = v[r, "floor", key] / v[r, "bare", key]
            tb[key, n] = v[r, "tessavel", key] / v[r, "bare", key]
            abs_t[key, n] = v[r, "tessavel", key]; abs_f[key, n] = v[r, "floor", key]; abs_b[key, n] = v[r, "bare", key]
        }
    }
    split("first_frame_ms peak_rss_kb cpu_ms", keys, " ")
    for (k = 1; k <= 3; k++) {
        key = keys[k]
        for (i = 1; i <= n; i++) { a[i] = abs_t[key, i]; b[i] = abs_f[key, i]; c[i] = abs_b[key, i] }
        printf "%s medians: tessavel %.1f, floor %.1f, bare %.1f\n", key, median(a, n), median(b, n), median(c, n)
        for (i = 1; i <= n; i++) x[i] = tf[key, i]; report(key " tessavel/floor", x, n)
        for (i = 1; i <= n; i++) x[i] = fb[key, i]; report(key " floor/bare", x, n)
        for (i = 1; i <= n; i++) x[i] = tb[key, i]; report(key " tessavel/bare", x, n)
    }
}' "$out"
rm -f "$out"

if command -v valgrind >/dev/null 2>&1; then
    echo "instructions to the first frame (callgrind, one run each):"
    for which in tessavel floor bare; do
        count=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null \
                    "$build/bench/startup/bench_start_$which" 2>&1 >/dev/null \
                | sed -n "s/^==[0-9]*== Collected : //p" | tail -n 1)
        echo "$which $count"
    done | awk '{ c[$1] = $2; printf "  %-9s %.1f M\n", $1, $2 / 1e6 }
        END { printf "  tessavel/floor %.3fx, floor/bare %.3fx, tessavel/bare %.3fx\n",
                     c["tessavel"] / c["floor"], c["floor"] / c["bare"], c["tessavel"] / c["bare"] }'
fi
