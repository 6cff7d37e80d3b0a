#!/usr/bin/env bash
# Serves Figuras's page on this computer only (127.0.0.1), to try it in a browser, and prints its
# address; Ctrl+C stops it. Serves build/web/package/figuras-VERSION-web.zip, made by
# scripts/package-web.sh (run first), or the zip given, unpacked into a folder of its own.
#   serve-web.sh [--port PORT] [ZIP]     PORT 8000 by default; 0 takes any free one
set -euo pipefail
cd "$(dirname "$0")/.."

port=8000 zip=''
while [ $# -gt 0 ]; do
    case "$1" in
    --port)
        port=${2:?--port needs a number}
        shift 2
        ;;
    *)
        zip=$1
        shift
        ;;
    esac
done
[[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -le 65535 ] || { echo "Not a port: $port" >&2; exit 2; }
if [ -z "$zip" ]; then
    zip=$(ls build/web/package/figuras-*-web.zip 2>/dev/null | head -n 1 || true)
    [ -n "$zip" ] || { echo "No page to serve: run bash scripts/package-web.sh first." >&2; exit 1; }
fi
[ -f "$zip" ] || { echo "No such zip: $zip" >&2; exit 1; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/figuras-web.XXXXXX")
trap 'rm -rf "$folder"' EXIT
unzip -q "$zip" -d "$folder"
site=$(find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n 1)

# Python's own server, with the types a browser needs to compile the program as it arrives.
python3 - "$site" "$port" <<'PY'
import functools, http.server, sys

site, port = sys.argv[1], int(sys.argv[2])

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".html": "text/html; charset=utf-8", ".txt": "text/plain; charset=utf-8"}

    def log_message(self, format, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                         functools.partial(Handler, directory=site))
print(f"Figuras: http://127.0.0.1:{server.server_address[1]}/  (Ctrl+C stops it)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
