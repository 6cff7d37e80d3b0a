# Sourced by what runs Windows programs under Wine, after WINEPREFIX names the prepared prefix:
# points WINEPREFIX at a copy of it of this run's own, removed on exit. One Wine server serves a
# prefix, and one display at a time: programs of tests that run side by side would otherwise
# share it. The copy links the prefix's files and copies the registry, which is all Wine writes.
shared_prefix=$WINEPREFIX
private_prefix=$(mktemp -d "${TMPDIR:-/tmp}/figuras-wine.XXXXXX")
# A Wine server still at work on the shared prefix writes its registry through a temporary file
# it renames at once (reg*.tmp): one that goes while it is being copied fails the copy, which is
# then made again.
for attempt in 1 2 3 4 5; do
    if cp -al "$shared_prefix/." "$private_prefix/" 2>"$private_prefix.log"; then
        break
    fi
    if grep -qv 'reg[0-9a-f]*\.tmp' "$private_prefix.log" || [ "$attempt" = 5 ]; then
        cat "$private_prefix.log" >&2
        break
    fi
    rm -rf "$private_prefix" && mkdir "$private_prefix"
done
rm -f "$private_prefix.log"
for hive in "$shared_prefix"/*.reg; do
    cp --remove-destination "$hive" "$private_prefix/"
done
export WINEPREFIX=$private_prefix
end_private_prefix() {
    WINEPREFIX=$private_prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$private_prefix wineserver -w 2>/dev/null || true
    rm -rf "$private_prefix"
}
