# Sourced: sets up Debian's Emscripten for the toolkit's build files, which expect the SDK's own
# layout. EMSDK names a folder shaped as the SDK (made here, in the cache), whose settings file
# says where Emscripten is; Debian's emcc finds its JavaScript modules in Debian's folder for
# them, whatever Node.js runs it.
emscripten_stand_in="${FIGURAS_CACHE:-/var/cache/figuras}/emsdk-debian"
if [ ! -f "$emscripten_stand_in/.emscripten" ]; then
    mkdir -p "$emscripten_stand_in/upstream/emscripten"
    for tool in emcc em++ emar emranlib; do
        ln -sfn "/usr/bin/$tool" "$emscripten_stand_in/upstream/emscripten/$tool"
    done
    ln -sfn /usr/share/emscripten/cmake "$emscripten_stand_in/upstream/emscripten/cmake"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emscripten_stand_in/.emscripten"
fi
export EMSDK="$emscripten_stand_in"
export EMSCRIPTEN=/usr/share/emscripten
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Debian's Emscripten is run by Debian's Python, not one that PATH may put first (whose shims
# cost a tenth of a second a call, and a build makes thousands). Its sanity check, run on every
# call as Debian's cache cannot record it, is left out: the packages hold it together.
export EMSDK_PYTHON=/usr/bin/python3 EMCC_SKIP_SANITY_CHECK=1
unset emscripten_stand_in
