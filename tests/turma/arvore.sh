#!/usr/bin/env bash
# figuras-corrigir as a student runs it on the files of one tree (--ficheiros, as conferir.sh
# runs it on raster/): each figure's file compiled apart and checked in a process of its own,
# under limits. Right figures and faulty ones are told as figuras-conferir tells them; a file
# that does not compile by its compiler's first errors; a routine that crashes or never ends by
# its case, the figures after it told as usual; the exit code the highest that applies; every
# line out as soon as it is known; nothing but the report printed.
set -euo pipefail
corrigir=$1 source=$2
students=$source/tests/turma hostile=$source/tests/fixtures/hostis
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # name, expected exit code, folder, more arguments; leaves the lines in $output
    local name=$1 code=$2 folder=$3 status=0
    shift 3
    output=$(env -u XDG_RUNTIME_DIR "$corrigir" --ficheiros "$folder" "$@" 2>"$work/stderr") || status=$?
    [ "$status" = "$code" ] || fail "$name: exit code $status, expected $code"
    [ ! -s "$work/stderr" ] || fail "$name: beside its report it printed: $(head -3 "$work/stderr")"
}
figures() { grep -E '^[^ (]+: ' <<<"$output" || true; }

right="Rectangulo: certo em 211 casos
Triangulo: certo em 211 casos
Losango: certo em 211 casos
Paralelogramo: certo em 214 casos
Trapézio: certo em 214 casos
Divisa: certo em 214 casos"
bash "$students/aluno.sh" certo "$work/certo"
run "right" 0 "$work/certo"
[ "$output" = "$right" ] || fail "right: $output"

# Faulty: the faults of a case a line each, the figure's line after them, as figuras-conferir.
bash "$students/aluno.sh" falhas "$work/falhas"
run "faulty" 1 "$work/falhas"
[ "$(figures)" = "${right/Triangulo: certo em 211 casos/Triangulo: 206 de 211 casos com falhas}" ] ||
    fail "faulty: $(figures)"
grep -qxF 'Triangulo (10, 10, 60, 40): lado esquerdo: passo 53 (X 10, Y 11) a 0,8 pixel da linha ideal (e mais 9 pixels fora da linha ideal; faltam 10 linhas)' <<<"$output" ||
    fail "faulty: the guide's case is not told: $(grep -F '(10, 10, 60, 40)' <<<"$output")"
# Another seed, other random cases: the same fixed ones first.
fixed=$(grep -E '^Triangulo \(' <<<"$output" | cut -d: -f1 | uniq)
run "faulty, another seed" 1 "$work/falhas" --semente 7 --figura Triangulo
seeded=$(grep -E '^Triangulo \(' <<<"$output" | cut -d: -f1 | uniq)
[ "$(head -5 <<<"$seeded")" = "$(head -5 <<<"$fixed")" ] && [ "$seeded" != "$fixed" ] ||
    fail "the seed 7 did not draw other random cases"

# Not compiling: its first errors with the file as typed, then its line; the others go on.
bash "$students/aluno.sh" nao-compila "$work/nao-compila"
run "not compiling" 2 "$work/nao-compila"
[ "$(tail -3 <<<"$output")" = "$work/nao-compila/Divisa.cpp:34:6: error: expected primary-expression before ‘void’
$work/nao-compila/Divisa.cpp:33:9: error: void value not ignored as it ought to be
Divisa: não compila" ] || fail "not compiling: $(tail -3 <<<"$output")"
[ "$(figures | head -5)" = "$(head -5 <<<"$right")" ] || fail "not compiling: the others: $(figures)"
# A file that includes one without end: its compiler, under the same limits, ends.
cp -r "$work/certo" "$work/sem-fim-de-ficheiro"
echo '#include "/dev/zero"' >"$work/sem-fim-de-ficheiro/Triangulo.cpp"
run "an endless include" 2 "$work/sem-fim-de-ficheiro" --figura Triangulo
[ "$(tail -1 <<<"$output")" = "Triangulo: não compila" ] && [ "$(wc -l <<<"$output")" -ge 2 ] ||
    fail "an endless include: $output"

# Crashing: the signal and the case; the figures after it as usual; 3 over the faulty figure's 1.
bash "$students/aluno.sh" falha "$work/falha"
cp "$work/falhas/Triangulo.cpp" "$work/falha/"
run "crashing" 3 "$work/falha"
[ "$(figures)" = "Rectangulo: certo em 211 casos
Triangulo: 206 de 211 casos com falhas
Losango: terminou com um erro (sinal 11) no caso (0, 0, 2, 2)
Paralelogramo: certo em 214 casos
Trapézio: certo em 214 casos
Divisa: certo em 214 casos" ] || fail "crashing: $(figures)"

# Never ending: ended by its CPU limit, told by its case; the chevron's canvas-ended routine by
# the canvas. Each line is out as soon as it is known: killed while the rhombus loops, the
# figures before it are in the file.
cp -r "$work/certo" "$work/sem-fim"
cp "$hostile/ciclo.cpp" "$work/sem-fim/Losango.cpp"
"$corrigir" --ficheiros "$work/sem-fim" >"$work/partial" 2>/dev/null &
pid=$!
until grep -q '^Triangulo: ' "$work/partial" || ! kill -0 "$pid" 2>/dev/null; do
    sleep 0.02
done
sleep 0.5
if kill -9 "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
    [ "$(cat "$work/partial")" = "$(head -2 <<<"$right")" ] ||
        fail "killed while the rhombus loops, the file holds: $(cat "$work/partial")"
else
    fail "it ended before the rhombus's limit"
fi
run "never ending" 3 "$work/sem-fim"
[ "$(figures)" = "${right/Losango: certo em 211 casos/Losango: não terminou em 10 s (caso (0, 0, 2, 2))}" ] ||
    fail "never ending: $(figures)"

# A child it starts, meant to outlive it, ends with its figure's process.
cp -r "$work/certo" "$work/filho"
cp "$hostile/filho.cpp" "$work/filho/Triangulo.cpp"
run "a child left running" 0 "$work/filho" --figura Triangulo
[ "$output" = "Triangulo: não implementado" ] || fail "a child left running: $output"
# (Killed, it may take a moment to be gone.)
for _ in $(seq 40); do pgrep -x figuras-filho >/dev/null || break; sleep 0.05; done
pgrep -x figuras-filho >/dev/null && fail "a routine's child outlived its figure's process"

# As shipped, the notice (the files the grading builds as shipped, beside it): not implemented,
# a fault only when asked for grading.
run "as shipped" 0 "$(dirname "$corrigir")/shipped"
[ "$(figures)" = "Rectangulo: certo em 211 casos
Triangulo: não implementado
Losango: não implementado
Paralelogramo: certo em 214 casos
Trapézio: não implementado
Divisa: não implementado" ] || fail "as shipped: $(figures)"
run "as shipped, demanded" 1 "$(dirname "$corrigir")/shipped" --figura Triangulo --exigir

# What it cannot start with.
for asked in "--figura Nada" "--semente 4294967296" "--semente x" "--desconhecido"; do
    status=0
    # shellcheck disable=SC2086
    "$corrigir" $asked >/dev/null 2>&1 || status=$?
    [ "$status" = 4 ] || fail "$asked: exit code $status, expected 4"
done

[ "$failures" = 0 ] || exit 1
echo "figuras-corrigir on one tree: right, faulty, not compiling, crashing and never ending, each told as expected"
