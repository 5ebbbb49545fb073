#!/bin/sh
# Runs the tests of the Qt backend and of the whole program on it under valgrind's memcheck,
# which sees what AddressSanitizer cannot: Qt's own code reading or writing memory that was
# freed (a window destroyed while Qt's menu code beneath a handler still used it, say). Fails on
# any error memcheck reports. Leaks are not looked at here; the sanitizer build does that.
#
#   scripts/check-memory.sh [build folder]     (default: build; the two tests are built first)
#
# Takes about 40 s. CI runs it after `make test`.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build}")

# valgrind   memcheck
"$here/scripts/install-deps.sh" valgrind

make -C "$here" configure BUILD="$build" >/dev/null
cmake --build "$build" --target test_qt test_app_qt >/dev/null

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
for test in tests/qt/test_qt tests/app/test_app_qt; do
    log="$logs/$(basename "$test").log"
    # Qt's regular expressions compile to machine code that memcheck cannot follow; without
    # the compiler they give the same answers.
    if (cd "$build/$(dirname "$test")" &&
        QT_QPA_PLATFORM=offscreen QT_ENABLE_REGEXP_JIT=0 \
        valgrind --tool=memcheck --leak-check=no --error-exitcode=97 --num-callers=40 \
            "$build/$test") >"$log" 2>&1; then
        echo "$test: $(grep -o 'ERROR SUMMARY: [0-9]* errors' "$log")"
    else
        status=1
        echo "$test: FAILED"
        grep -E -A 30 '^==[0-9]+== (Invalid|Conditional|Use of|Syscall|Mismatched|Source and)|FAILED|ERROR SUMMARY' "$log" | head -n 120
    fi
done
exit $status
