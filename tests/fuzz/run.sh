#!/bin/sh
# Runs one fuzz target for a while from its seed corpus:
#   run.sh TARGET SEEDS WORK SECONDS [more libFuzzer options]
# WORK is emptied first; the inputs the run finds go to WORK/found, a failing input to WORK/crash-* (rerun it
# with `TARGET WORK/crash-...`). Each input has 20 seconds and the whole run 2 GB at most, so a stall or a
# runaway allocation is a failure too, and so is a leak, whatever the caller's sanitizer options say. Exits
# non-zero when the target failed.
set -eu
[ $# -ge 4 ] || { echo "usage: $0 TARGET SEEDS WORK SECONDS [libFuzzer options]" >&2; exit 2; }
# Absolute paths: the tables target works in a folder of its own.
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
target=$(absolute "$1") seeds=$(absolute "$2") work=$(absolute "$3") seconds=$4
shift 4
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1"
rm -rf "$work"
mkdir -p "$work/found"
exec "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$@" "$work/found" "$seeds"
