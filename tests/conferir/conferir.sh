#!/usr/bin/env bash
# figuras-conferir as a class meets it: built with the figures' files as they are, every drawn
# figure right and the others not implemented; built with a right triangle of a student's in the
# triangle's file, that one right too; built with a triangle whose slanted sides are truncated
# instead of rounded, its faulty sides named, each with the step, the pixel and the distance, and
# the exit code 1; built with a trapezoid that draws its base only and a chevron whose notch is a
# column too deep, every case of each faulty, with the lines that say why; one whose loop never
# ends, told by its first case, with the exit code 3; built with a rhombus that draws nothing in
# some cases, those cases faulty; with a triangle that draws nothing at all, not implemented; one
# that sets only pixels outside the picture, and one that writes a text after drawing right, every
# case faulty. A figure a class has drawn in its own file is held to be right.
set -euo pipefail
shipped=$1 right=$2 truncated=$3 base_only=$4 too_deep=$5 endless=$6 sometimes=$7
shipped_files=$8 nothing=$9 outside=${10} text=${11}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs a build of it into $output, checking its exit code and its lines a figure.
check() { # name, program, expected exit code, expected lines a figure, the program's arguments
    local name=$1 program=$2 code=$3 expected=$4 figures status=0
    shift 4
    output=$("$program" "$@" 2>/dev/null) || status=$?
    [ "$status" = "$code" ] || fail "$name: exit code $status, expected $code"
    figures=$(grep -E '^[^ (]+: ' <<<"$output" || true)
    [ "$figures" = "$expected" ] || fail "$name: the figures' lines are
$figures
expected
$expected"
}

# The line of one of the four a class writes itself: not implemented where its file is the
# shipped one, right otherwise. The figures with a third point have three sets more.
own() { # file name, name shown, cases
    if [[ " $shipped_files " == *" $1 "* ]]; then
        echo "$2: não implementado"
    else
        echo "$2: certo em $3 casos"
    fi
}
# The six figures' lines as built, but for one figure's, given.
figures_but() { # figure as shown, what its line says
    local line
    for line in "Rectangulo: certo em 211 casos" "$(own Triangulo Triangulo 211)" \
        "$(own Losango Losango 211)" "Paralelogramo: certo em 214 casos" \
        "$(own Trapezio Trapézio 214)" "$(own Divisa Divisa 214)"; do
        if [[ "$line" == "$1: "* ]]; then echo "$1: $2"; else echo "$line"; fi
    done
}

check "as built" "$shipped" 0 "$(figures_but none '')"
[ "$(grep -c . <<<"$output")" = 6 ] || fail "as built: lines beside the figures' own"

check "a right triangle" "$right" 0 "$(figures_but Triangulo 'certo em 211 casos')"
[ "$(grep -c . <<<"$output")" = 6 ] || fail "a right triangle: lines beside the figures' own"

cases=$("$truncated" 2>/dev/null | grep -oE '^Triangulo: [0-9]+ de' | grep -oE '[0-9]+') || true
check "a truncated triangle" "$truncated" 1 "$(figures_but Triangulo "$cases de 211 casos com falhas")"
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

# The trapezoid's outline at its smallest, (0, 0, 3, 1, 2): the base from (0, 0) to (3, 0), the
# top from 0 + 3 − 2 = 1 to 2 on row 1, and the slanted sides between their ends.
check "a trapezoid with its base only" "$base_only" 1 \
    "$(figures_but Trapézio '214 de 214 casos com falhas')"
[ "$(grep -c '^Trapézio (0, 0, 3, 1, 2): ' <<<"$output")" = 3 ] &&
    grep -qxF 'Trapézio (0, 0, 3, 1, 2): falta o lado de (1, 1) a (2, 1)' <<<"$output" &&
    grep -qxF 'Trapézio (0, 0, 3, 1, 2): falta o lado de (0, 0) a (1, 1)' <<<"$output" &&
    grep -qxF 'Trapézio (0, 0, 3, 1, 2): falta o lado de (3, 0) a (2, 1)' <<<"$output" ||
    fail "the base-only trapezoid's smallest case is not told as expected:
$(grep -F '(0, 0, 3, 1, 2)' <<<"$output")"

# The guide's chevron, (10, 10, 60, 40, 35): its notch at (10 + 60 − 35, 25) = (35, 25), drawn
# from (36, 25): two sides that are none of the outline's, and the two of it missing.
check "a chevron with its notch too deep" "$too_deep" 1 \
    "$(figures_but Divisa '214 de 214 casos com falhas')"
expected="Divisa (10, 10, 60, 40, 35): lado a mais: de (36, 25) a (10, 40)
Divisa (10, 10, 60, 40, 35): lado a mais: de (36, 25) a (10, 10)
Divisa (10, 10, 60, 40, 35): falta o lado de (35, 25) a (10, 40)
Divisa (10, 10, 60, 40, 35): falta o lado de (35, 25) a (10, 10)"
[ "$(grep -F 'Divisa (10, 10, 60, 40, 35): ' <<<"$output")" = "$expected" ] ||
    fail "the deep notch of the guide's chevron is not told as expected:
$(grep -F '(10, 10, 60, 40, 35)' <<<"$output")"

# Ended by the canvas at its first case, (0, 0, 2, 2, 1) (X3 raised to X1 + 1), told by it, and
# drawn no further.
check "a chevron that never ends" "$endless" 3 \
    "$(figures_but Divisa 'não terminou: pôs mais de 4 915 200 pixels (caso (0, 0, 2, 2, 1))')"
[ "$(grep -c '^Divisa' <<<"$output")" = 1 ] || fail "the endless chevron: more than its line"

# Right where it draws; where point 1 is at X 0 it draws nothing, which is a fault there.
undrawn=$("$sometimes" 2>/dev/null | grep -cE '^Losango \(0, ') || true
check "a rhombus drawn in some cases only" "$sometimes" 1 \
    "$(figures_but Losango "$undrawn de 211 casos com falhas")"
[ "${undrawn:-0}" -gt 0 ] &&
    grep -qxF 'Losango (0, 0, 2, 2): não desenha nada' <<<"$output" &&
    [ -z "$(grep -E '^Losango \(' <<<"$output" | grep -vE '^Losango \(0, [0-9, ]+\): não desenha nada$')" ] ||
    fail "the rhombus's undrawn cases are not told as expected:
$(grep -E '^Losango \(' <<<"$output" | head -3)"

# Exactly the four fixed sets with X1 0 (the point sets' random ones never have it), no more.
[ "$(grep -E '^Losango \(' <<<"$output")" = "Losango (0, 0, 2, 2): não desenha nada
Losango (0, 0, 639, 479): não desenha nada
Losango (0, 0, 639, 2): não desenha nada
Losango (0, 0, 3, 479): não desenha nada" ] || fail "the rhombus's undrawn cases are not the four:
$(grep -E '^Losango \(' <<<"$output")"

# A routine that draws nothing and writes no notice either is not implemented, as one that writes
# it: no case of it is faulty, and --exigir makes it a fault.
check "a triangle that draws nothing" "$nothing" 0 "$(figures_but Triangulo 'não implementado')"
[ "$(grep -c . <<<"$output")" = 6 ] || fail "a triangle that draws nothing: lines beside the figures' own"
check "a triangle that draws nothing, under --exigir" "$nothing" 1 "Triangulo: não implementado" \
    --figura Triangulo --exigir

# Every case of a routine that sets pixels only outside the picture is faulty, and says so.
check "a triangle outside the picture" "$outside" 1 \
    "$(figures_but Triangulo '211 de 211 casos com falhas')"
[ "$(grep -E '^Triangulo \(' <<<"$output" | grep -cvE '^Triangulo \([0-9, ]+\): nenhum pixel dentro da imagem$')" = 0 ] &&
    [ "$(grep -cE '^Triangulo \(' <<<"$output")" = 211 ] &&
    grep -qxF 'Triangulo (10, 10, 60, 40): nenhum pixel dentro da imagem' <<<"$output" ||
    fail "the triangle outside the picture is not told as expected:
$(grep -E '^Triangulo \(' <<<"$output" | head -3)"

# A text is no side's: after a right triangle, its step is the one after the triangle's pixels
# (at the guide's case, 51 of the base and 31 of each slanted side), and the only fault of each
# case.
check "a right triangle with a text after it" "$text" 1 \
    "$(figures_but Triangulo '211 de 211 casos com falhas')"
[ "$(grep -E '^Triangulo \(' <<<"$output" | grep -cvE '^Triangulo \([0-9, ]+\): passo [0-9]+ escreve um texto, que não é de nenhum lado$')" = 0 ] &&
    [ "$(grep -cE '^Triangulo \(' <<<"$output")" = 211 ] &&
    grep -qxF 'Triangulo (10, 10, 60, 40): passo 114 escreve um texto, que não é de nenhum lado' <<<"$output" ||
    fail "the triangle with a text is not told as expected:
$(grep -E '^Triangulo \(' <<<"$output" | head -3)"

# One figure asked for, and a figure left as shipped made a fault, for grading.
check "the parallelogram alone" "$shipped" 0 "Paralelogramo: certo em 214 casos" \
    --figura Paralelogramo
check "the trapezoid alone, without its accent" "$base_only" 1 \
    "Trapézio: 214 de 214 casos com falhas" --figura Trapezio
status=0
"$shipped" --exigir >/dev/null 2>&1 || status=$?
if [[ " $shipped_files " == *" Triangulo "* ]]; then
    [ "$status" = 1 ] || fail "a figure as shipped under --exigir: exit code $status, expected 1"
fi
status=0
said=$("$shipped" --figura Nada 2>&1 >/dev/null) || status=$?
[ "$status" = 4 ] && [ "$said" = 'figuras-conferir: não há a figura "Nada": as figuras são Rectangulo, Triangulo, Losango, Paralelogramo, Trapézio e Divisa' ] ||
    fail "a figure of no name: exit code $status, and it said: $said"

# Its report alone, with no runtime folder set (as under sudo or cron): nothing on its errors.
said=$(env -u XDG_RUNTIME_DIR "$shipped" 2>&1 >/dev/null) || true
[ -z "$said" ] || fail "beside its report it printed: $(head -2 <<<"$said")"

[ "$failures" = 0 ] || exit 1
echo "figuras-conferir: as built, with a right triangle, a truncated one, one that draws nothing, one outside the picture, one with a text, a rhombus drawn in some cases, a trapezoid with its base only, a chevron too deep and one without end, as expected"
