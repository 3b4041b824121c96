#!/bin/sh
# Times the whole `cfg5210-cli build` process on the large benchmark project against
# `xmllint --noout` merely parsing the same three XML files; prints the median of each.
# Usage: bench/compare_build_vs_xmllint.sh [RELEASE_BUILD_DIR] [RUNS]
set -eu
build_dir=${1:-build-release}
runs=${2:-30}
cli="$build_dir/bin/cfg5210-cli"
bench="$build_dir/bin/bench_build"
for p in "$cli" "$bench"; do
    [ -x "$p" ] || { echo "missing $p: build a Release tree first" >&2; exit 1; }
done
command -v xmllint >/dev/null || { echo "xmllint is not installed" >&2; exit 1; }

project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
"$bench" --write-project "$project"
files="$project/ParGen.xml $project/MQTT_Set_Topic.xml $project/DMX_Default_Values.xml"

. "$(dirname "$0")/timing.sh"

# One untimed run of each warms the page cache.
"$cli" build "$project" >/dev/null
# shellcheck disable=SC2086
xmllint --noout $files

: >"$project/build.times"
: >"$project/parse.times"
i=0
while [ "$i" -lt "$runs" ]; do
    time_us "$cli" build "$project" >>"$project/build.times"
    # shellcheck disable=SC2086
    time_us xmllint --noout $files >>"$project/parse.times"
    i=$((i + 1))
done
echo "bank2.bin: $(wc -c <"$project/bin/bank2.bin") bytes"
echo "cfg5210-cli build:   median $(median <"$project/build.times") us over $runs runs"
echo "xmllint --noout:     median $(median <"$project/parse.times") us over $runs runs"
