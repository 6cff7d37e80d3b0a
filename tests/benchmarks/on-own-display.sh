#!/usr/bin/env bash
# Runs the benchmark program, with the arguments given, on an Xvfb of its own.
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/own-display.sh"
"$@"
