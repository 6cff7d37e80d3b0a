#!/usr/bin/env bash
# figuras-conferir as a class meets it: built with the figures' files as they are, every drawn
# figure right and the others not implemented; built with a right triangle of a student's in the
# triangle's file, that one right too; built with a triangle whose slanted sides are truncated
# instead of rounded, its faulty sides named, each with the step, the pixel and the distance, and
# the exit code 1. A figure a class has drawn in its own file is held to be right.
set -euo pipefail
shipped=$1 right=$2 truncated=$3 shipped_files=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs a build of it into $output, checking its exit code and its lines a figure.
check() { # name, program, expected exit code, expected lines a figure
    local name=$1 program=$2 code=$3 expected=$4 figures status=0
    output=$("$program" 2>/dev/null) || status=$?
    [ "$status" = "$code" ] || fail "$name: exit code $status, expected $code"
    figures=$(grep -E '^[^ (]+: ' <<<"$output" || true)
    [ "$figures" = "$expected" ] || fail "$name: the figures' lines are
$figures
expected
$expected"
}

# The line of one of the four a class writes itself: not implemented where its file is the
# shipped one, right otherwise. The figures with a third point have two sets more.
own() { # file name, name shown, cases
    if [[ " $shipped_files " == *" $1 "* ]]; then
        echo "$2: não implementado"
    else
        echo "$2: certo em $3 casos"
    fi
}
losango=$(own Losango Losango 211) trapezio=$(own Trapezio Trapézio 213) divisa=$(own Divisa Divisa 213)

check "as built" "$shipped" 0 "Rectangulo: certo em 211 casos
$(own Triangulo Triangulo 211)
$losango
Paralelogramo: certo em 213 casos
$trapezio
$divisa"
[ "$(grep -c . <<<"$output")" = 6 ] || fail "as built: lines beside the figures' own"

check "a right triangle" "$right" 0 "Rectangulo: certo em 211 casos
Triangulo: certo em 211 casos
$losango
Paralelogramo: certo em 213 casos
$trapezio
$divisa"
[ "$(grep -c . <<<"$output")" = 6 ] || fail "a right triangle: lines beside the figures' own"

cases=$("$truncated" 2>/dev/null | grep -oE '^Triangulo: [0-9]+ de' | grep -oE '[0-9]+') || true
check "a truncated triangle" "$truncated" 1 "Rectangulo: certo em 211 casos
Triangulo: $cases de 211 casos com falhas
$losango
Paralelogramo: certo em 213 casos
$trapezio
$divisa"
[ "${cases:-0}" -gt 0 ] || fail "a truncated triangle: no faulty case"
[ "$(grep -E '^Triangulo \(' <<<"$output" | cut -d: -f1 | sort -u | wc -l)" = "$cases" ] ||
    fail "a truncated triangle: not every faulty case named"
faults=$(grep -E '^Triangulo \(' <<<"$output" || true)
# The guide's worked case, (10, 10, 60, 40): each slanted side 25 columns by 30 rows, by rows, its
# columns truncated; the first pixel off is its second, 0.83 of a pixel left of the segment, and
# 10 of its 31 rows have a pixel off the line and so none nearest it: 9 more off the line, and 10
# rows missing.
grep -qxF 'Triangulo (10, 10, 60, 40): lado esquerdo: passo 53 (X 10, Y 11) a 0,8 pixel da linha ideal (e mais 9 pixels fora da linha ideal; faltam 10 linhas)' <<<"$faults" ||
    fail "the truncated triangle's left side at (10, 10, 60, 40) is not named as expected:
$(grep -F '(10, 10, 60, 40)' <<<"$faults")"
# Only the slanted sides are faulty, each line naming one with its step, pixel and distance.
odd=$(grep -v -E '^Triangulo \([0-9, ]+\): lado (esquerdo|direito): passo [0-9]+ \(X [0-9]+, Y [0-9]+\) a [01],[0-9]+ pixel da linha ideal( \(e mais ([0-9]+ pixels? fora da linha ideal; )?(faltam [0-9]+ (linhas|colunas)|falta 1 (linha|coluna))\)| \(faltam? mais [0-9]+ (linhas?|colunas?)\))?$' <<<"$faults" || true)
[ -z "$odd" ] || fail "fault lines not of the form expected:
$(head -3 <<<"$odd")"
[ "$failures" = 0 ] || exit 1
echo "figuras-conferir: as built, with a right triangle and with a truncated one, as expected"
