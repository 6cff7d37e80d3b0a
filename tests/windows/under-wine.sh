#!/usr/bin/env bash
# Runs a Windows test program under Wine, as ctest's emulator: headless, with the toolkit's DLLs
# and plug-ins found, its messages on the standard error, and Wine's own quiet.
set -euo pipefail
exec wine "$@"
