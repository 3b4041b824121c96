#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS (default
# 180), starting from the seeds in fuzz/corpus/ (the XML targets also from every XML fixture of
# the tests, with fuzz/xml.dict). Findings land in build-fuzz/findings/.
#   ./scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
if ! command -v clang++ >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang >/dev/null
fi
seconds=${1:-180}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(language_file settings xml_document xml_quick_check topic_csv)

[ -f build-fuzz/build.ninja ] ||
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCFG_BUILD_FUZZ=ON -DCFG_BUILD_GUI=OFF >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"

# The tests' XML fixtures, flattened into one folder of seeds.
fixtures=build-fuzz/seeds-fixtures
rm -rf "$fixtures" && mkdir -p "$fixtures"
find tests/fixtures -name '*.xml' | while read -r f; do cp "$f" "$fixtures/$(echo "$f" | tr / _)"; done

declare -A seeds=([language_file]="fuzz/corpus/language" [settings]="fuzz/corpus/settings"
                  [xml_document]="fuzz/corpus/xml $fixtures"
                  [xml_quick_check]="fuzz/corpus/xml fuzz/corpus/quick $fixtures"
                  [topic_csv]="fuzz/corpus/topic_csv")
declare -A options=([xml_document]="-dict=fuzz/xml.dict" [xml_quick_check]="-dict=fuzz/xml.dict")
mkdir -p build-fuzz/findings
failed=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus-$t
  log=build-fuzz/findings/$t.log
  mkdir -p "$corpus"
  echo "== fuzz_$t for ${seconds}s"
  # shellcheck disable=SC2086
  if ! build-fuzz/bin/fuzz_$t -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
      -artifact_prefix=build-fuzz/findings/$t- ${options[$t]:-} "$corpus" ${seeds[$t]} >"$log" 2>&1; then
    failed=1
  fi
  grep -E '^(Done [0-9]+ runs|==[0-9]+==ERROR|SUMMARY)' "$log" || tail -5 "$log"
done
exit $failed
