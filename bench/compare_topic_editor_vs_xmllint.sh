#!/bin/sh
# Opening the topic editor on the large project's topic file against `xmllint --noout` merely
# parsing that file: prints the editor's mean from the benchmark and xmllint's median run.
# Usage: bench/compare_topic_editor_vs_xmllint.sh [BUILD_DIR] [RUNS]
set -eu
build_dir=${1:-build}
runs=${2:-30}
bench_ui="$build_dir/bin/bench_ui_topic_editor"
bench="$build_dir/bin/bench_build"
for p in "$bench_ui" "$bench"; do
    [ -x "$p" ] || { echo "missing $p: build the benchmarks first" >&2; exit 1; }
done
command -v xmllint >/dev/null || { echo "xmllint is not installed" >&2; exit 1; }

project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
"$bench" --write-project "$project"
file="$project/MQTT_Set_Topic.xml"

. "$(dirname "$0")/timing.sh"

xmllint --noout "$file"
i=0
while [ "$i" -lt "$runs" ]; do
    time_us xmllint --noout "$file"
    i=$((i + 1))
done >"$project/parse.times"
echo "MQTT_Set_Topic.xml: $(wc -c <"$file") bytes, 1024 publish rows"
echo "xmllint --noout:     median $(median <"$project/parse.times") us over $runs runs"
"$bench_ui" --benchmark_filter=BM_Open_Topic_Editor 2>/dev/null | grep BM_Open
