# Sourced by what shows the real program: makes a scratch folder $work, starts an Xvfb of its own
# on a free display and points DISPLAY at it. Defines start_window_manager, which puts openbox on
# it, and fail, unless the script has a fail of its own. On exit it ends the program whose process
# is in $figuras_pid, the window manager and the Xvfb, and removes $work.

work=$(mktemp -d)
xvfb_pid='' figuras_pid='' openbox_pid=''
end_own_display() {
    [ -n "$figuras_pid" ] && kill "$figuras_pid" 2>/dev/null || true
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap end_own_display EXIT

# fail MESSAGE ends the test: it says FAIL and the message (after $test_name, where the script
# names what it tests, as "zip"), then whatever the script's own on_failure shows (a screenshot,
# another program's log), then what the program said in $work/figuras.log, each line marked.
if ! declare -F fail >/dev/null; then
    fail() {
        echo "FAIL: ${test_name:+$test_name: }$*" >&2
        if declare -F on_failure >/dev/null; then
            on_failure || true
        fi
        [ -s "$work/figuras.log" ] && sed 's/^/figuras: /' "$work/figuras.log" >&2
        exit 1
    }
fi

# Xvfb picks a free display and writes its number to file descriptor 3; on a busy machine that
# can take some seconds. Now and then, with many started at once, one names a display that lets
# no client in: it is ended, and another started.
for _ in 1 2 3 4 5; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.05; done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        exit 1
    fi
    export DISPLAY=":$(cat "$work/display")"
    for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break 2; sleep 0.05; done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=''
done
if [ -z "$xvfb_pid" ]; then
    echo "no Xvfb let a client in: $(cat "$work/xvfb.log")" >&2
    exit 1
fi
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The settings the toolkit keeps (the file dialog's folders and columns) are the run's own: its
# dialog starts from the toolkit's defaults, not as a run beside it left them, and no run writes
# into the person's.
export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Starts openbox on the display and waits until it has taken the screen: the work area is among
# the last things it sets up before it takes windows in, and a window shown before would go
# unmanaged. On a busy machine that can take some seconds, and now and then the display turns it
# away at first: it is started again.
start_window_manager() {
    for _ in 1 2 3 4 5; do
        openbox >"$work/openbox.log" 2>&1 &
        openbox_pid=$!
        for _ in $(seq 600); do
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && return 0
            kill -0 "$openbox_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill "$openbox_pid" 2>/dev/null || true
        wait "$openbox_pid" 2>/dev/null || true
    done
    echo "FAIL: the window manager did not start: $(cat "$work/openbox.log")" >&2
    exit 1
}
