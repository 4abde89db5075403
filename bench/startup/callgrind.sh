#!/usr/bin/env bash
# Instruction counts of a start under callgrind, which the machine's load does not change: the
# frame yardstick (startup_bare --frame) and the program on the three data sets of run.sh, with
# the program's ratio to the yardstick, for the main thread and for all threads together. (The
# main thread's count moves a little from run to run: a picture drawn ahead on a worker is drawn
# by the main thread instead when it is wanted before a worker took it.)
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

count() { # name, command...: runs it under callgrind, prints the instruction count of the
    # main thread and of all threads (the program draws its first pictures on worker threads)
    local name=$1
    shift
    valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$keep/$name.callgrind.out" "$@" >/dev/null 2>&1
    local main all
    main=$(sed -n 's/^summary: //p' "$keep/$name.callgrind.out-01")
    all=$(cat "$keep/$name".callgrind.out-* | sed -n 's/^summary: //p' | awk '{s+=$1} END {print s}')
    echo "$main $all"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2fx", a/b}'; }

echo "platform: $QT_QPA_PLATFORM, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
read -r frame frameAll <<<"$(count frame "$here/startup_bare" --frame)"
printf '%-16s %14s %14s %8s %8s\n' "" "main thread" "all threads" "/frame" "/frame"
printf '%-16s %14s %14s\n' "frame" "$frame" "$frameAll"
for set in "shipped 0 0 0" "100p-20x100 100 20 100" "1000p-20x500 1000 20 500"; do
    read -r name profiles floors rooms <<<"$set"
    export XDG_CONFIG_HOME="$work/$name-config"
    "$here/startup_data" "$shipped" "$work/$name" "$profiles" "$floors" "$rooms" 2>"$work/$name.log" ||
        { echo "data set $name failed:"; cat "$work/$name.log"; exit 1; }
    read -r ours oursAll <<<"$(count "$name" "$here/startup_app" "$work/$name")"
    printf '%-16s %14s %14s %8s %8s\n' "$name" "$ours" "$oursAll" "$(ratio "$ours" "$frame")" \
        "$(ratio "$oursAll" "$frameAll")"
done
