# Sourced by what runs Windows programs under Wine, after WINEPREFIX names the prepared prefix:
# points WINEPREFIX at a copy of it of this run's own, removed on exit. One Wine server serves a
# prefix, and one display at a time: programs of tests that run side by side would otherwise
# share it. The copy links the prefix's files and copies the registry, which is all Wine writes.
shared_prefix=$WINEPREFIX
private_prefix=$(mktemp -d "${TMPDIR:-/tmp}/figuras-wine.XXXXXX")
cp -al "$shared_prefix/." "$private_prefix/"
for hive in "$shared_prefix"/*.reg; do
    cp --remove-destination "$hive" "$private_prefix/"
done
export WINEPREFIX=$private_prefix
end_private_prefix() {
    WINEPREFIX=$private_prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$private_prefix wineserver -w 2>/dev/null || true
    rm -rf "$private_prefix"
}
