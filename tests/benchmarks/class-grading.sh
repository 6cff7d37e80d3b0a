#!/usr/bin/env bash
# The grading of a generated class: 100 students (40 right, 30 faulty, 10 whose chevron does not
# compile, 10 whose rhombus crashes, 10 whose trapezoid loops for ever without a pixel, each with
# all four files), graded in the sandbox, on all the cores and then on two; the wall time, the
# students a second, and the peak of the memory its processes take together (sampled every
# 0.1 s). With --quick, a class of 10.
# Usage: class-grading.sh FIGURAS-CORRIGIR [--quick]
set -euo pipefail
corrigir=$1
students=$(dirname "$0")/../turma
scale=10
[ "${2:-}" = --quick ] && scale=1

work=$(mktemp -d -p /var/tmp figuras-turma-benchmark.XXXXXX)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
class=$work/turma
n=0
for kind_count in certo:4 falhas:3 nao-compila:1 falha:1 sem-fim:1; do
    kind=${kind_count%:*}
    for ((i = 0; i < ${kind_count#*:} * scale; i++)); do
        n=$((n + 1))
        bash "$students/aluno.sh" "$kind" "$class/aluno-$(printf %03d "$n")"
    done
done

# The resident memory of the grading's processes together, in KiB, at its highest while $1 runs.
peak_of() {
    local peak=0 total
    while kill -0 "$1" 2>/dev/null; do
        total=$(ps -e -o rss=,comm= | awk '$2 ~ /^(figuras-corrigi|figuras-conferi|bwrap|c\+\+|g\+\+|cc1plus|as|collect2|ld|ld\.gold)$/ { s += $1 } END { print s + 0 }')
        [ "$total" -gt "$peak" ] && peak=$total
        sleep 0.1
    done
    echo "$peak"
}
grade() { # label, cpus
    local started ended peak pid
    started=$(date +%s.%N)
    taskset -c "$2" "$corrigir" --turma "$class" >/dev/null &
    pid=$!
    peak=$(peak_of "$pid")
    wait "$pid"
    ended=$(date +%s.%N)
    awk -v label="$1" -v n="$n" -v s="$started" -v e="$ended" -v peak="$peak" 'BEGIN {
        printf "%s: %d students in %.1f s, %.2f students a second, at most %.0f MiB at once\n",
            label, n, e - s, n / (e - s), peak / 1024 }'
}
echo "class grading ($n students):"
grade "  on $(nproc) cores" "0-$(($(nproc) - 1))"
grade "  on 2 cores" "0,1"
grep -c ',certo,certo,certo,certo$' "$class/conferencia.csv" | sed 's/^/  all right: /'
