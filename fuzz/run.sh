#!/bin/sh
# Runs every fuzz target of a fuzz build, or the ones named, for a set time each, starting from
# its committed seeds.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]      (TARGET: picture, save_load, ...)
# What a run learns goes into BUILD_DIR/fuzz-corpus/<target> (the seeds in fuzz/corpus stay as
# they are) and is used again by the next run. An input that crashes, leaks, runs out of memory or
# hangs a target is kept in BUILD_DIR/fuzz-findings/, the target's report is shown, and the script
# fails once every target has run.
set -e
build="$1"
seconds="$2"
shift 2
only="$*"
root="$(cd "$(dirname "$0")/.." && pwd)"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# The targets' files go to memory where there is a place for them.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR="${TMPDIR:-/dev/shm}"
mkdir -p "$build/fuzz-findings" "$build/fuzz-logs"

status=0
for exe in "$build"/fuzz/fuzz_*; do
    [ -f "$exe" ] && [ -x "$exe" ] || continue
    topic="${exe##*/fuzz_}"
    case " ${only:-$topic} " in *" $topic "*) ;; *) continue ;; esac
    # The picture target takes inputs of up to 2 MiB from the start, so that its mutator's
    # stretched run-length files (a large debug sheet's shape) are tried at once; the others
    # keep libFuzzer's own limit (4 KiB, or their largest seed).
    case "$topic" in
    picture) options="-max_len=2097152 -len_control=0" ;;
    *) options="" ;;
    esac
    corpus="$build/fuzz-corpus/$topic"
    log="$build/fuzz-logs/$topic.log"
    mkdir -p "$corpus"
    # shellcheck disable=SC2086 # the options are words of their own
    if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 $options \
        -artifact_prefix="$build/fuzz-findings/$topic-" "$corpus" "$root/fuzz/corpus/$topic" > "$log" 2>&1; then
        result="nothing found"
    else
        result="FOUND A FAULT (report: $log)"
        status=1
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    printf '%-10s %12s runs in %ss, corpus %s inputs: %s\n' "$topic" "${runs:-?}" "$seconds" \
        "$(ls "$corpus" | wc -l)" "$result"
    if [ "$result" != "nothing found" ]; then
        grep -E -A 40 '^==[0-9]+==ERROR|runtime error|^fuzz target:|ALARM|out-of-memory' "$log" | head -n 60
    fi
done
exit $status
