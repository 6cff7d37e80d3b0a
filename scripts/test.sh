#!/usr/bin/env bash
# Sets up what is missing, builds Figuras with warnings as errors and runs the whole test suite;
# then builds it again under the address, leak and undefined-behaviour sanitizers and runs the
# whole suite there too, with each fuzz target for a bounded time; then builds it for Windows
# (the toolkit for Windows first, once, into its cache), makes its zip and its installer, and runs
# the Windows suite under Wine; then builds the page for the web (its toolkit too, once, into its
# cache), makes its zip, and uses the page in Chromium and Firefox.
#
# The suites spend much of their time waiting (on the replay's pace, on an X server, on Wine, on a
# browser), so once the first build is done the builds that follow run beside the suites, at the
# lowest priority: they take what CPU the suites leave, and the suites keep the pace they have
# alone. Each suite starts once its build is done. What the builds print is in
# build/test-command/builds.log, and shown here when one fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tests that wait are many; more of them at once than there are cores keeps the cores busy.
jobs=$(($(nproc) + 2))
log=build/test-command
rm -rf "$log"
mkdir -p "$log"

bash scripts/install-dependencies.sh --tests
cmake --preset ci >/dev/null
cmake --build --preset ci

# Where a platform's toolkit is: the builds build it (once, into its cache), the suite reads it.
toolkit() { # windows|web
    [ -s "$log/qt-$1" ] || bash "scripts/$1/build-qt.sh" >"$log/qt-$1"
    export "FIGURAS_QT_${1^^}=$(cat "$log/qt-$1")"
}

# The builds, one after the other, each leaving a mark once it is done.
builds() {
    renice -n 19 -p "$BASHPID" >/dev/null
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize
    touch "$log/sanitize.done"

    toolkit windows
    bash scripts/last-commit-packages.sh windows
    cmake --preset windows >/dev/null
    cmake --build --preset windows
    touch "$log/windows.done"

    toolkit web
    bash scripts/last-commit-packages.sh web
    touch "$log/web.done"
}
builds_failed() {
    echo "test.sh: a build failed; what the builds printed:" >&2
    cat "$log/builds.log" >&2
    exit 1
}
# In a process group of their own, so that they stop, all of them, when the tests fail.
set -m
(builds) >"$log/builds.log" 2>&1 </dev/null &
builds_pid=$!
set +m
trap 'kill -- -$builds_pid 2>/dev/null || true' EXIT
await_build() { # name
    until [ -e "$log/$1.done" ]; do
        kill -0 "$builds_pid" 2>/dev/null || [ -e "$log/$1.done" ] || builds_failed
        sleep 2
    done
}

ctest --preset ci --parallel "$jobs"

await_build sanitize
ctest --preset sanitize --parallel "$jobs"

await_build windows
toolkit windows
ctest --preset windows --parallel "$jobs"

await_build web
toolkit web
ctest --preset web --parallel "$jobs"
wait "$builds_pid" || builds_failed
