#!/usr/bin/env bash
# Starts the yardstick windows and the program N times each (in turn) on three data sets and
# prints the median start-to-exit time of each and the program's ratio to each yardstick: the
# empty window, the window with a label, and the frame (menu bar, tool bar, status bar, label,
# combo box, line edit), which is the one the start-up goals are set against.
#   bench/startup/run.sh [N]     (from the build folder's bench/startup, after building)
# Every window is painted once and left open as the process ends; "ours+close" is the program
# then closing its window (its placement saved), as a user's run ends. Offscreen unless QT_QPA_PLATFORM says otherwise, e.g. on a virtual X server:
#   xvfb-run -a env QT_QPA_PLATFORM=xcb bench/startup/run.sh 20
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shipped=$(cd "$here/../../bin" && pwd)
n=${1:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

ms() { # runs the command once, prints microseconds
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2fx", a/b}'; }

echo "platform: $QT_QPA_PLATFORM, $n runs each, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-16s %9s %9s %9s %9s %8s %8s %8s %10s %8s\n' "data" "bare ms" "label ms" "frame ms" \
    "ours ms" "/bare" "/label" "/frame" "+close ms" "/frame"
for set in "shipped 0 0 0" "100p-20x100 100 20 100" "1000p-20x500 1000 20 500"; do
    read -r name profiles floors rooms <<<"$set"
    export XDG_CONFIG_HOME="$work/$name-config"
    "$here/startup_data" "$shipped" "$work/$name" "$profiles" "$floors" "$rooms" 2>"$work/$name.log" ||
        { echo "data set $name failed:"; cat "$work/$name.log"; exit 1; }
    "$here/startup_app" "$work/$name" >/dev/null 2>&1 # warm the file cache
    bare=() label=() frame=() ours=() closed=()
    for ((i = 0; i < n; i++)); do
        bare+=("$(ms "$here/startup_bare")")
        label+=("$(ms "$here/startup_bare" --label)")
        frame+=("$(ms "$here/startup_bare" --frame)")
        ours+=("$(ms "$here/startup_app" "$work/$name")")
        closed+=("$(ms "$here/startup_app" "$work/$name" --close)")
    done
    b=$(printf '%s\n' "${bare[@]}" | median)
    l=$(printf '%s\n' "${label[@]}" | median)
    f=$(printf '%s\n' "${frame[@]}" | median)
    o=$(printf '%s\n' "${ours[@]}" | median)
    c=$(printf '%s\n' "${closed[@]}" | median)
    printf '%-16s %9s %9s %9s %9s %8s %8s %8s %10s %8s\n' "$name" "$b" "$l" "$f" "$o" \
        "$(ratio "$o" "$b")" "$(ratio "$o" "$l")" "$(ratio "$o" "$f")" "$c" "$(ratio "$c" "$f")"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
