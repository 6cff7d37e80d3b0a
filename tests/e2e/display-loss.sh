#!/usr/bin/env bash
# The display taken away under the running program, as a logout does: first the X server, then
# a Wayland compositor, and a compositor that ends the connection with an error of its own. Each
# time the program ends at once with exit code 1 and says why in one line of its own, without a
# crash.
#   display-loss.sh FIGURAS COMPOSITOR-ERROR
set -euo pipefail
figuras=$1 compositor_error=$2
source "$(dirname "$0")/own-display.sh"
expected="figuras: Perdeu-se a ligação ao ecrã gráfico; o Figuras termina."

# Starts the program in the environment given, waits for its window, ends what serves it (the
# process given) and checks how the program ends; the display's own library may have said what
# went wrong first.
check() { # name, process serving the display, the library's line or '', environment...
    local name=$1 server=$2 before=$3
    shift 3
    env "$@" "$figuras" >"$work/figuras.log" 2>&1 &
    figuras_pid=$!
    # The window is up when the program has painted its picture once; a second is plenty.
    sleep 2
    kill -0 "$figuras_pid" 2>/dev/null || fail "$name: the program did not start: $(cat "$work/figuras.log")"
    kill "$server"
    local status=0
    timeout 10 tail --pid="$figuras_pid" -f /dev/null || fail "$name: the program did not end"
    wait "$figuras_pid" || status=$?
    figuras_pid=''
    local output
    output=$(cat "$work/figuras.log")
    [ "$status" -eq 1 ] && [ "$output" = "${before:+$before$'\n'}$expected" ] ||
        fail "$name: exit code $status, output: $output"
    echo "ok: $name: exit code 1, one line"
}

Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp 4>"$work/second-display" 2>/dev/null &
second_xvfb=$!
for _ in $(seq 100); do [ -s "$work/second-display" ] && break; sleep 0.05; done
weston --backend=x11-backend.so --socket=figuras-loss --width=1000 --height=700 --idle-time=0 \
    --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid $second_xvfb 2>/dev/null || true; end_own_display' EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/figuras-loss" ] && break; sleep 0.05; done

# A go-between passes the connection on, and ends it the way a compositor ends a client's that
# it holds at fault.
"$compositor_error" figuras-loss-error figuras-loss &
go_between=$!
trap 'kill $go_between $weston_pid $second_xvfb 2>/dev/null || true; end_own_display' EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/figuras-loss-error" ] && break; sleep 0.05; done
check "the Wayland compositor's fatal error" "$go_between" \
    "wl_display@1: error 1: the go-between ends the connection" \
    WAYLAND_DISPLAY=figuras-loss-error QT_QPA_PLATFORM=wayland
check "the Wayland compositor gone" "$weston_pid" '' WAYLAND_DISPLAY=figuras-loss QT_QPA_PLATFORM=wayland
check "the X server gone" "$second_xvfb" '' DISPLAY=":$(cat "$work/second-display")"
