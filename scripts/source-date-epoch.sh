# Sourced by the scripts that make a release: sets SOURCE_DATE_EPOCH, when it is not set, to the
# last commit's time, so that every date in a package is that commit's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if git rev-parse --git-dir >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else # a source tree without its history: the newest release's day
        day=$(sed -n 's/^## [0-9.]* (\([0-9-]*\))$/\1/p' CHANGELOG.md | head -n 1)
        SOURCE_DATE_EPOCH=$(date -u -d "$day 12:00" +%s)
    fi
fi
export SOURCE_DATE_EPOCH
