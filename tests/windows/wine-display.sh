# Sourced by what shows Figuras for Windows: an X server of its own (own-display.sh) with openbox
# giving the focus, as Windows would, and Wine on it in a copy of the prefix of WINE_ENV's of this
# run's own. Defines start_figuras FOLDER, which starts the figuras.exe of FOLDER with nothing
# else on Wine's path, its process in $figuras_pid and its output in $work/figuras.log, and
# first_window, which waits for its first window and puts it in $window; and ends_with STATUS,
# which waits for the program to end and fails unless with that exit code (own-display.sh's fail,
# after the script's $test_name). Needs $here and $wine_env.
source "$here/../e2e/own-display.sh"
# shellcheck disable=SC1090
source "$wine_env"
bash "$here/prepare-wine-prefix.sh" "$WINEPREFIX"
source "$here/private-prefix.sh"
trap 'end_private_prefix; end_own_display' EXIT
start_window_manager

visible_windows() { xdotool search --onlyvisible --name '^Figuras$' 2>/dev/null || true; }

start_figuras() { # folder
    (cd "$1" && exec env -u WINEPATH wine figuras.exe) >"$work/figuras.log" 2>&1 &
    figuras_pid=$!
}

first_window() {
    window=''
    for _ in $(seq 300); do
        window=$(visible_windows | head -n 1)
        [ -n "$window" ] && return 0
        kill -0 "$figuras_pid" 2>/dev/null || fail "the program ended before a window appeared"
        sleep 0.1
    done
    fail "no window appeared"
}

ends_with() { # status
    for _ in $(seq 100); do kill -0 "$figuras_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$figuras_pid" 2>/dev/null && fail "the program did not end"
    local status=0
    wait "$figuras_pid" || status=$?
    figuras_pid=''
    [ "$status" -eq "$1" ] || fail "the program ended with exit code $status"
}
