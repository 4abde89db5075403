#!/usr/bin/env bash
# Instruction counts of a start under callgrind, which the machine's load does not change: the
# frame yardstick (startup_bare --frame) and the program on the three data sets of run.sh, with
# the program's ratio to the yardstick.
#   bench/startup/callgrind.sh [folder to keep the callgrind.out files in]
# (from the build folder's bench/startup, after building; needs valgrind)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shipped=$(cd "$here/../../bin" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${1:-$work}
mkdir -p "$keep"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

count() { # name, command...: runs it under callgrind, prints its instruction count
    local name=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$keep/$name.callgrind.out" "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

echo "platform: $QT_QPA_PLATFORM, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
frame=$(count frame "$here/startup_bare" --frame)
printf '%-16s %14s\n' "frame" "$frame"
for set in "shipped 0 0 0" "100p-20x100 100 20 100" "1000p-20x500 1000 20 500"; do
    read -r name profiles floors rooms <<<"$set"
    export XDG_CONFIG_HOME="$work/$name-config"
    "$here/startup_data" "$shipped" "$work/$name" "$profiles" "$floors" "$rooms" 2>"$work/$name.log" ||
        { echo "data set $name failed:"; cat "$work/$name.log"; exit 1; }
    ours=$(count "$name" "$here/startup_app" "$work/$name")
    printf '%-16s %14s %8s\n' "$name" "$ours" "$(awk -v a="$ours" -v b="$frame" 'BEGIN{printf "%.2fx", a/b}')"
done
