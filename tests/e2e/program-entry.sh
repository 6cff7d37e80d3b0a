#!/usr/bin/env bash
# The program started where it cannot open its window: one line in Portuguese on the terminal
# says why, and the exit code says it did not run.
#   program-entry.sh FIGURAS
set -euo pipefail
figuras=$1

check() { # name, expected line, environment...
    local name=$1 expected=$2
    shift 2
    local output status=0
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$figuras" 2>&1) ||
        status=$?
    if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
        echo "FAIL: $name: exit code $status, output:" >&2
        echo "$output" >&2
        exit 1
    fi
    echo "ok: $name"
}

check "no display" \
    "figuras: Não há nenhum ecrã gráfico onde abrir a janela: nem DISPLAY nem WAYLAND_DISPLAY estão definidas."
# A display nobody serves: a socket directory of our own, so no real server can answer.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
check "a display that does not answer" \
    "figuras: Não foi possível ligar ao ecrã gráfico \":65000\"." \
    DISPLAY=:65000 XDG_RUNTIME_DIR="$runtime"

# What the toolkit says while it starts is held back (it may end the process there, and then the
# program's own line is what the person must read), and once it runs it reaches the terminal:
# here, a rounding policy of the screen's scale it does not know, said once.
runtime_ok=$(mktemp -d)
trap 'rm -rf "$runtime" "$runtime_ok"' EXIT
chmod 700 "$runtime_ok"
status=0
output=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime_ok" \
    QT_SCALE_FACTOR_ROUNDING_POLICY=Unheard timeout 3 "$figuras" 2>&1) || status=$?
said=$(grep -c '^Unknown scale factor rounding policy: Unheard\.' <<<"$output" || true)
if [ "$status" -ne 124 ] || [ "$said" -ne 1 ]; then
    echo "FAIL: the toolkit's start-up message: exit code $status, said $said times, output:" >&2
    echo "$output" >&2
    exit 1
fi
echo "ok: the toolkit's start-up message reaches the terminal, once"
