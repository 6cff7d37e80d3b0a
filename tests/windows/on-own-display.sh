#!/usr/bin/env bash
# Runs a command on an Xvfb of its own with openbox giving the focus, as Windows would, for a
# Windows program under Wine to show its windows on, on the Windows platform (the toolkit's
# default there): on-own-display.sh COMMAND...
set -euo pipefail
source "$(dirname "$0")/../e2e/own-display.sh"
start_window_manager
"$@"
