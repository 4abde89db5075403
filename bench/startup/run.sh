#!/usr/bin/env bash
# Starts the bare main window and the program N times each (alternating, offscreen) on three data
# sets and prints the median start-to-exit time of each and their ratio.
#   bench/startup/run.sh [N]     (from the build folder's bench/startup, after building)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shipped=$(cd "$here/../../bin" && pwd)
n=${1:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

ms() { # runs the command once, prints milliseconds
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

printf '%-34s %10s %10s %10s %8s %8s\n' "data" "bare ms" "label ms" "ours ms" "ratio" "/label"
for set in "shipped 0 0 0" "100p-20x100 100 20 100" "1000p-20x500 1000 20 500"; do
    read -r name profiles floors rooms <<<"$set"
    export XDG_CONFIG_HOME="$work/$name-config"
    "$here/startup_data" "$shipped" "$work/$name" "$profiles" "$floors" "$rooms" 2>"$work/$name.log" ||
        { echo "data set $name failed:"; cat "$work/$name.log"; exit 1; }
    "$here/startup_app" "$work/$name" >/dev/null 2>&1 # warm the file cache
    bare=() label=() ours=()
    for ((i = 0; i < n; i++)); do
        bare+=("$(ms "$here/startup_bare")")
        label+=("$(ms "$here/startup_bare" --label)")
        ours+=("$(ms "$here/startup_app" "$work/$name")")
    done
    b=$(printf '%s\n' "${bare[@]}" | median)
    l=$(printf '%s\n' "${label[@]}" | median)
    o=$(printf '%s\n' "${ours[@]}" | median)
    ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2fx", a/b}'; }
    printf '%-34s %10s %10s %10s %8s %8s\n' "$name" "$b" "$l" "$o" "$(ratio "$o" "$b")" "$(ratio "$o" "$l")"
done
