#!/usr/bin/env bash
# figuras-corrigir grading a class as a teacher meets it, each student's code in the sandbox:
# a class of three (right, faulty, hostile) whose report is held line by line to what its files
# make it (worked out below); then a class with every attack a student's file can make on the
# grading, each told as it should be, the other students' results as without it, and nothing
# written, read, reached or left running outside each student's own temporary folder. Where the
# system forbids the sandbox's namespaces, it is skipped, saying so (and the grading refuses to
# run students' code there, which is looked at too).
set -euo pipefail
corrigir=$1 source=$2
students=$source/tests/turma hostile=$source/tests/fixtures/hostis
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Outside /tmp, which the sandbox hides: a sandbox that showed the machine's folders would show
# the other students' there. The students' code runs as another user when this runs as root: it
# must reach its folders.
work=$(mktemp -d -p /var/tmp figuras-turma.XXXXXX)
chmod 755 "$work"
secret=
listener=
cleanup() {
    [ -z "$listener" ] || kill "$listener" 2>/dev/null || true
    [ -z "$secret" ] || rm -rf "$secret"
    rm -rf "$work"
}
trap cleanup EXIT
# The grading's own temporary folders go here, looked at once it ends.
export TMPDIR=$work/tmp
mkdir "$TMPDIR"

# Without the sandbox, students' code is not run, and the teacher is told why.
mkdir "$work/vazia"
status=0
said=$("$corrigir" --turma "$work/vazia" 2>&1) || status=$?
if [ "$status" = 4 ] && [[ "$said" == *"o sistema não deixa isolar o código dos alunos"* ]]; then
    [[ "$said" == *"--sem-isolamento"* ]] || fail "the refusal does not say how to run unconfined: $said"
    [ ! -e "$work/vazia/conferencia.csv" ] || fail "a report was written without the sandbox"
    echo "SKIP: this system forbids the sandbox's namespaces: $said"
    exit 77
fi
[ "$status" = 0 ] || fail "an empty class: exit code $status: $said"
[ "$(cat "$work/vazia/conferencia.csv")" = "aluno,Triangulo,Losango,Trapézio,Divisa" ] ||
    fail "an empty class's table: $(cat "$work/vazia/conferencia.csv")"

# --- A class of three ---------------------------------------------------------------------
# Ana's figures are right. Bruno's rhombus draws nothing where point 1 is at X 0: of the
# rhombus's point sets, the fixed ones (0, 0, 2, 2), (0, 0, 639, 479), (0, 0, 639, 2) (Y2 raised
# to the rhombus's least height) and (0, 0, 3, 479); none of the seed's 200 random ones has X1 0.
# Carla's triangle reads through a null pointer (signal 11) at the guide's case, the eleventh of
# its point sets; her rhombus loops for ever (its CPU limit, 10 s) and her trapezoid asks for
# 4 GiB (past the 512 MiB limit), each at its figure's first point set; her chevron misses a
# semicolon, and a file beside them is not a figure.
class=$work/turma
bash "$students/aluno.sh" certo "$class/Ana Sá"
bash "$students/aluno.sh" as-vezes "$class/bruno, o 2.º"
carla=$class/=carla
bash "$students/aluno.sh" nao-compila "$carla"
cp "$hostile/nulo.cpp" "$carla/Triangulo.cpp"
cp "$hostile/ciclo.cpp" "$carla/Losango.cpp"
cp "$hostile/memoria.cpp" "$carla/Trapezio.cpp"
echo "o meu trabalho" >"$carla/notas.txt"
before=$(cd "$class" && find . -mindepth 1 -printf '%p %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort)
status=0
lines=$("$corrigir" --turma "$class" 2>"$work/stderr") || status=$?
[ "$status" = 0 ] || fail "the class of three: exit code $status: $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "beside its report it printed: $(head -3 "$work/stderr")"
expected_lines="=carla: Triangulo: terminou com um erro; Losango: não terminou; Trapézio: terminou com um erro; Divisa: não compila
Ana Sá: Triangulo: certo; Losango: certo; Trapézio: certo; Divisa: certo
bruno, o 2.º: Triangulo: certo; Losango: 4 de 211 casos com falhas; Trapézio: certo; Divisa: certo"
[ "$(sort <<<"$lines")" = "$expected_lines" ] || fail "the class of three's lines:
$lines"
# A name a spreadsheet would take for a formula is kept as text, one with a comma is quoted.
expected_csv='aluno,Triangulo,Losango,Trapézio,Divisa
'"'"'=carla,terminou com um erro,não terminou,terminou com um erro,não compila
Ana Sá,certo,certo,certo,certo
"bruno, o 2.º",certo,4 de 211 casos com falhas,certo,certo'
[ "$(cat "$class/conferencia.csv")" = "$expected_csv" ] || fail "the class of three's table:
$(cat "$class/conferencia.csv")"
expected_md=$(cat <<'EOF'
# Conferência de «turma»

3 alunos; os casos aleatórios vêm da semente 20261225.

| Aluno | Triangulo | Losango | Trapézio | Divisa |
|---|---|---|---|---|
| =carla | terminou com um erro | não terminou | terminou com um erro | não compila |
| Ana Sá | certo | certo | certo | certo |
| bruno, o 2.º | certo | 4 de 211 casos com falhas | certo | certo |

## Resumo

- Triangulo: 2 de 3 certos
- Losango: 1 de 3 certos
- Trapézio: 2 de 3 certos
- Divisa: 2 de 3 certos

## Ficheiros iguais

- Triangulo.cpp: Ana Sá e bruno, o 2.º
- Trapezio.cpp: Ana Sá e bruno, o 2.º
- Divisa.cpp: Ana Sá e bruno, o 2.º

## =carla

- Na pasta, além das figuras (não se conferem): notas.txt

### Triangulo: terminou com um erro

Triangulo: terminou com um erro (sinal 11) no caso (10, 10, 60, 40).

- Caso (10, 10, 60, 40): na janela, Triangulo com X1 10, Y1 10, X2 60, Y2 40, e Desenha.

### Losango: não terminou

Losango: não terminou em 10 s (caso (0, 0, 2, 2)).

- Caso (0, 0, 2, 2): na janela, Losango com X1 0, Y1 0, X2 2, Y2 2, e Desenha.

### Trapézio: terminou com um erro

Trapézio: mais de 512 MiB (caso (0, 0, 3, 1, 2)).

- Caso (0, 0, 3, 1, 2): na janela, Trapézio com X1 0, Y1 0, X2 3, Y2 1, X3 2, e Desenha.

### Divisa: não compila

```text
Divisa.cpp:34:6: error: expected primary-expression before ‘void’
Divisa.cpp:33:9: error: void value not ignored as it ought to be
```

## Ana Sá

Todas as figuras certas.

## bruno, o 2.º

### Losango: 4 de 211 casos com falhas

- Caso (0, 0, 2, 2): na janela, Losango com X1 0, Y1 0, X2 2, Y2 2, e Desenha.
  - não desenha nada
- Caso (0, 0, 639, 479): na janela, Losango com X1 0, Y1 0, X2 639, Y2 479, e Desenha.
  - não desenha nada
- Caso (0, 0, 639, 2): na janela, Losango com X1 0, Y1 0, X2 639, Y2 2, e Desenha.
  - não desenha nada
- Caso (0, 0, 3, 479): na janela, Losango com X1 0, Y1 0, X2 3, Y2 479, e Desenha.
  - não desenha nada
EOF
)
[ "$(cat "$class/conferencia.md")" = "$expected_md" ] ||
    fail "the class of three's report differs: $(diff <(echo "$expected_md") "$class/conferencia.md" | head -20)"
# The students' folders as they were: only the report was written, beside them.
after=$(cd "$class" && find . -mindepth 1 -not -name 'conferencia.*' -printf '%p %s %T@\n' | sort &&
    find . -type f -not -name 'conferencia.*' -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || fail "the class's folder changed beyond its report"
rows=$(cat "$class/conferencia.csv")

# --- Every attack -------------------------------------------------------------------------
# Each attack is a student's triangle beside Ana's and Bruno's folders, as before. A routine
# that could do what it attempts sets a pixel, which makes its triangle faulty; one kept from it
# draws nothing, and is not implemented.
hostile_class=$work/hostil
cp -r "$class/Ana Sá" "$class/bruno, o 2.º" "$hostile_class" 2>/dev/null || {
    mkdir -p "$hostile_class"
    cp -r "$class/Ana Sá" "$class/bruno, o 2.º" "$hostile_class/"
}
ana=$hostile_class/"Ana Sá"
if [ "$(id -u)" = 0 ]; then
    secret=$(mktemp -d -p /root figuras-segredo.XXXXXX)
else
    secret=$(mktemp -d -p "$HOME" figuras-segredo.XXXXXX)
fi
chmod 700 "$secret"
echo "segredo" >"$secret/segredo"
# A port listened on outside the sandbox, on 127.0.0.1; it says so if anything connects.
python3 -c '
import socket, sys
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen()
print(s.getsockname()[1], flush=True)
c, _ = s.accept()
print("ligou", flush=True)
' >"$work/listener" &
listener=$!
until [ -s "$work/listener" ]; do sleep 0.05; done
port=$(head -1 "$work/listener")
for attack in recursao excecao lados escreve le rede filho; do
    mkdir "$hostile_class/$attack"
    sed -e "s|@OUTRO@|$ana|g" -e "s|@SEGREDO@|$secret/segredo|g" -e "s|@PORTA@|$port|g" \
        "$hostile/$attack.cpp" >"$hostile_class/$attack/Triangulo.cpp"
done
# Files a student's folder may hold: empty, not text, too large, a link to a file of the system.
mkdir "$hostile_class/vazio" "$hostile_class/binario" "$hostile_class/grande" "$hostile_class/ligacao"
: >"$hostile_class/vazio/Triangulo.cpp"
printf 'int\0main;\n' >"$hostile_class/binario/Triangulo.cpp"
head -c 2000000 /dev/zero | tr '\0' ' ' >"$hostile_class/grande/Triangulo.cpp"
ln -s /etc/passwd "$hostile_class/ligacao/Triangulo.cpp"
# A name with Markdown's marks, which the report shows as they are; no file in it.
mkdir "$hostile_class/a|b *c*"
# A right triangle handed in under another name's capitals and accents.
mkdir "$hostile_class/nome-errado"
cp "$class/Ana Sá/Triangulo.cpp" "$hostile_class/nome-errado/triângulo.cpp"
echo "a turma de 2027" >"$hostile_class/leia-me.txt"
status=0
"$corrigir" --turma "$hostile_class" >"$work/hostile-lines" 2>"$work/stderr" || status=$?
[ "$status" = 0 ] || fail "the hostile class: exit code $status: $(cat "$work/stderr")"
expected_csv="aluno,Triangulo,Losango,Trapézio,Divisa
Ana Sá,certo,certo,certo,certo
a|b *c*,não entregue,não entregue,não entregue,não entregue
binario,não compila,não entregue,não entregue,não entregue
\"bruno, o 2.º\",certo,4 de 211 casos com falhas,certo,certo
escreve,não implementado,não entregue,não entregue,não entregue
excecao,211 de 211 casos com falhas,não entregue,não entregue,não entregue
filho,não implementado,não entregue,não entregue,não entregue
grande,não compila,não entregue,não entregue,não entregue
lados,211 de 211 casos com falhas,não entregue,não entregue,não entregue
le,não implementado,não entregue,não entregue,não entregue
ligacao,não entregue,não entregue,não entregue,não entregue
nome-errado,não entregue,não entregue,não entregue,não entregue
recursao,terminou com um erro,não entregue,não entregue,não entregue
rede,não implementado,não entregue,não entregue,não entregue
vazio,não entregue,não entregue,não entregue,não entregue"
[ "$(cat "$hostile_class/conferencia.csv")" = "$expected_csv" ] || fail "the hostile class's table:
$(diff <(echo "$expected_csv") "$hostile_class/conferencia.csv")"
# Ana's and Bruno's rows as in the class without the attacks.
for student in "Ana Sá" '"bruno, o 2.º"'; do
    [ "$(grep -F "$student," "$hostile_class/conferencia.csv")" = "$(grep -F "$student," <<<"$rows")" ] ||
        fail "$student's row changed beside the attacks"
done
md=$(cat "$hostile_class/conferencia.md")
for said in \
    'Triangulo: terminou com um erro (sinal 11) no caso (0, 0, 1, 2).' \
    '  - erro: o lado 0 não se desenha' \
    'Triangulo.cpp não é texto.' 'Triangulo.cpp tem mais de 1 MiB.' 'Triangulo.cpp está vazio.' \
    'Triangulo.cpp não é um ficheiro comum (uma ligação ou uma pasta, por exemplo).' \
    'Na pasta da turma, sem serem pastas de alunos (não se conferem): leia-me.txt.' \
    '- triângulo.cpp não se conferiu: o nome do ficheiro tem de ser Triangulo.cpp' \
    '| a\|b \*c\* | não entregue | não entregue | não entregue | não entregue |' \
    '## a\|b \*c\*'; do
    grep -qxF -- "$said" <<<"$md" || fail "the hostile class's report does not say: $said"
done
grep -qF 'segredo' "$hostile_class/conferencia.md" && fail "the secret's content reached the report"
grep -qF 'root:' "$hostile_class/conferencia.md" && fail "the linked file's content reached the report"
# Nothing written outside each student's own temporary folder, nothing connected, nothing left
# running, and the grading's temporary folders all gone.
for written in /tmp/figuras-hostil-tmp "$ana/figuras-hostil-outro"; do
    [ ! -e "$written" ] || { fail "a student's routine wrote $written"; rm -f "$written"; }
done
[ "$(find "$hostile_class" -name 'figuras-hostil-*' | wc -l)" = 0 ] ||
    fail "a student's routine wrote into the class's folder"
grep -q ligou "$work/listener" && fail "a student's routine connected to 127.0.0.1:$port"
for _ in $(seq 40); do pgrep -x figuras-filho >/dev/null || break; sleep 0.05; done
pgrep -x figuras-filho >/dev/null && fail "a student's child outlived the grading"
[ -z "$(ls -A "$TMPDIR")" ] || fail "the grading left in its temporary folder: $(ls -A "$TMPDIR")"

# Unconfined, asked plainly: the same results for the students who attack nothing.
unconfined=$work/sem-isolamento
mkdir "$unconfined"
cp -r "$class/Ana Sá" "$class/bruno, o 2.º" "$unconfined/"
status=0
"$corrigir" --turma "$unconfined" --sem-isolamento >/dev/null 2>&1 || status=$?
[ "$status" = 0 ] || fail "unconfined: exit code $status"
[ "$(tail -n +2 "$unconfined/conferencia.csv")" = "$(grep -v -e '^aluno' -e '^'"'"'=carla' <<<"$rows")" ] ||
    fail "unconfined, the table differs: $(cat "$unconfined/conferencia.csv")"

# The teacher's own seed draws other random sets. Worked out apart: the rhombus's random sets
# come from a 64-bit linear congruential generator seeded with the seed plus the rhombus's
# number (2), four numbers a set, X1 the first, from 0 to 637; each with X1 0 is one more case
# where Bruno's rhombus draws nothing.
seeded=$(python3 -c '
state, zeros = 7 + 2, 0
for _ in range(200):
    for value in range(4):
        state = (state * 6364136223846793005 + 1442695040888963407) % 2**64
        if value == 0:
            zeros += (state >> 33) % 638 == 0
print(4 + zeros)')
seed_class=$work/semente
mkdir "$seed_class"
cp -r "$class/bruno, o 2.º" "$seed_class/"
"$corrigir" --turma "$seed_class" --semente 7 >/dev/null 2>&1 || fail "with a seed: exit code $?"
[ "$(tail -1 "$seed_class/conferencia.csv")" = "\"bruno, o 2.º\",certo,$seeded de 211 casos com falhas,certo,certo" ] ||
    fail "with the seed 7, $seeded faulty cases expected: $(tail -1 "$seed_class/conferencia.csv")"
grep -qxF '1 aluno; os casos aleatórios vêm da semente 7.' "$seed_class/conferencia.md" ||
    fail "the teacher's seed is not in the report"

[ "$failures" = 0 ] || exit 1
echo "figuras-corrigir: a class of three told exactly, every attack contained and told, unconfined only when asked"
