#!/bin/sh
# compare.sh BUILD RUNS: runs the program's start-up and the bare window in
# turn, RUNS times each, and prints medians and the ratios.
set -eu
build=$1
runs=$2
export QT_QPA_PLATFORM=xcb
out=$(mktemp)
i=0
while [ $i -lt "$runs" ]; do
    for which in tessavel bare; do
        BENCH_START_NS=$(date +%s%N) "$build/bench/startup/bench_start_$which" \
            | sed "s/^/$which /" >> "$out"
    done
    i=$((i + 1))
done
awk '
function median(arr, n,    i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (arr[j] < arr[i]) { t = arr[i]; arr[i] = arr[j]; arr[j] = t }
    return (n % 2) ? arr[(n + 1) / 2] : (arr[n / 2] + arr[n / 2 + 1]) / 2
}
{
    split($2, a, "="); split($3, b, "=")
    if ($1 == "tessavel") { tn++; tf[tn] = a[2]; tm[tn] = b[2] } else { bn++; bf[bn] = a[2]; bm[bn] = b[2] }
}
END {
    mtf = median(tf, tn); mbf = median(bf, bn); mtm = median(tm, tn); mbm = median(bm, bn)
    printf "tessavel: first frame %.1f ms, peak RSS %d KB\n", mtf, mtm
    printf "bare:     first frame %.1f ms, peak RSS %d KB\n", mbf, mbm
    printf "ratio:    first frame %.2fx, peak RSS %.2fx\n", mtf / mbf, mtm / mbm
}' "$out"
rm -f "$out"
