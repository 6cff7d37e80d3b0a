# Sourced by the tests that make a release's packages once more and compare them
# (tests/web/site.sh, tests/windows/reproducible.sh). A package made in another place must be the
# same bytes: nothing of the path it was made at, nor of the day, may reach it.
#
#   made_again SOURCE_DIR PLATFORM FIRST_CLONE WORK_DIR WHAT FILE...
#
# FILE... are the packages scripts/last-commit-packages.sh made in FIRST_CLONE, a clone of the
# source's last commit, in its build/PLATFORM/package/. The test's own make_packages, run at the
# top of another clone of the same commit, in WORK_DIR at a path of another length, makes them
# again there; each must be the same byte for byte as the first. Where they cannot be made (WHAT
# names them), or differ, the test's fail() says so. Then commit holds the commit made twice.
made_again() {
    local source_dir=$1 platform=$2 first=$3 work=$4 what=$5
    shift 5
    local packages=build/$platform/package file second
    local made=()
    for file in "$@"; do
        made+=("$first/$packages/$file")
    done
    bash "$(dirname "${BASH_SOURCE[0]}")/last-commit.sh" "$source_dir" "$platform" "${made[@]}"
    rm -rf "$work"
    mkdir -p "$work"
    commit=$(git -C "$first" rev-parse HEAD)
    second=$work/elsewhere/figuras-again
    [ ${#second} -ne ${#first} ] || second+=-and-again
    git clone -q --no-checkout "$source_dir" "$second"
    git -C "$second" checkout -q --detach "$commit"
    (cd "$second" && make_packages) >"$work/second.log" 2>&1 ||
        { cat "$work/second.log" >&2; fail "$what could not be made again in $second"; }
    for file in "$@"; do
        cmp "$first/$packages/$file" "$second/$packages/$file" ||
            fail "two $file of commit ${commit:0:7}, made in $first and in $second, differ"
    done
}
