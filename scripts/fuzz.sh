#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for SECONDS (default
# 180), one after the other, starting from the seeds in fuzz/corpus/ (the XML targets also from
# every XML fixture of the tests, with fuzz/xml.dict; the project targets from the project files
# of the fixtures and the examples, with fuzz/project.dict as well). Findings land in
# build-fuzz/findings/.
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
[ ${#targets[@]} -eq 0 ] && targets=(language_file settings xml_document xml_quick_check topic_csv
                                     parameters topic_dmx build_banks inspect)

[ -f build-fuzz/build.ninja ] ||
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCFG_BUILD_FUZZ=ON -DCFG_BUILD_GUI=OFF >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"

# The tests' XML fixtures, flattened into one folder of seeds.
fixtures=build-fuzz/seeds-fixtures
rm -rf "$fixtures" && mkdir -p "$fixtures"
find tests/fixtures -name '*.xml' | while read -r f; do cp "$f" "$fixtures/$(echo "$f" | tr / _)"; done

# The project files of the fixtures and the examples, one folder of seeds per project target;
# build_banks takes a first byte that picks the file (0 ParGen, 1 topics, 2 DMX).
projects=build-fuzz/seeds-projects
rm -rf "$projects" && mkdir -p "$projects"/{parameters,topic_dmx,build_banks}
n=0
find tests/fixtures examples -name ParGen.xml | while read -r pargen; do
  n=$((n + 1))
  dir=$(dirname "$pargen")
  k=0
  for f in ParGen.xml MQTT_Set_Topic.xml DMX_Default_Values.xml; do
    if [ -f "$dir/$f" ]; then
      target=topic_dmx
      [ "$k" -eq 0 ] && target=parameters
      cp "$dir/$f" "$projects/$target/$n-$k.xml"
      { printf "\\x0$k"; cat "$dir/$f"; } >"$projects/build_banks/$n-$k"
    fi
    k=$((k + 1))
  done
done
cat fuzz/xml.dict fuzz/project.dict >build-fuzz/project-xml.dict

# One bank at the device's limit beside the small ones: mutation alone never grows a bank to
# thousands of records. Bank 2 of 512 KB whose publish records all point at one 20 KB text, the
# shape that once made inspect print 826 MB; built on the small seed of that shape.
large=build-fuzz/seeds-large
rm -rf "$large" && mkdir -p "$large"
python3 - fuzz/corpus/inspect/shared_text.bin "$large/many_records.bin" <<'PY'
import struct, sys
seed = open(sys.argv[1], "rb").read()
bank1, header = seed[:2048], bytearray(seed[2048:2048 + 686])
base, size, text_len, record_size = 0x80000, 524288, 20000, 49
count = (size - 686 - text_len - 1) // record_size
text = base + 686 + count * record_size
header[625:633] = struct.pack("<II", count, base + 686)  # publish count and address
record = struct.pack("<IIiIBiIIIIHHII", text, text, text_len, text, 0, 0, text, text, 0, 0, 4, 1, 0, 0)
bank2 = bytes(header) + record * count + b"a" * text_len
open(sys.argv[2], "wb").write(bank1 + bank2 + bytes(size - len(bank2)))
PY

declare -A seeds=([language_file]="fuzz/corpus/language" [settings]="fuzz/corpus/settings"
                  [xml_document]="fuzz/corpus/xml $fixtures"
                  [xml_quick_check]="fuzz/corpus/xml fuzz/corpus/quick $fixtures"
                  [topic_csv]="fuzz/corpus/topic_csv"
                  [parameters]="$projects/parameters" [topic_dmx]="$projects/topic_dmx"
                  [build_banks]="$projects/build_banks" [inspect]="fuzz/corpus/inspect $large")
project_dict=-dict=build-fuzz/project-xml.dict
declare -A options=([xml_document]="-dict=fuzz/xml.dict" [xml_quick_check]="-dict=fuzz/xml.dict"
                    [parameters]=$project_dict [topic_dmx]=$project_dict
                    [build_banks]=$project_dict)
# Inputs up to 64 KB, but for the targets whose files reach far beyond: bank 2 alone may hold
# 512 KB, and a topic file with all its rows and texts as much.
declare -A max_len=([inspect]=1048576 [build_banks]=1048576)
mkdir -p build-fuzz/findings
failed=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus-$t
  log=build-fuzz/findings/$t.log
  mkdir -p "$corpus"
  echo "== fuzz_$t for ${seconds}s"
  # shellcheck disable=SC2086
  if ! build-fuzz/bin/fuzz_$t -max_total_time="$seconds" -max_len="${max_len[$t]:-65536}" -rss_limit_mb=4096 \
      -artifact_prefix=build-fuzz/findings/$t- ${options[$t]:-} "$corpus" ${seeds[$t]} >"$log" 2>&1; then
    failed=1
  fi
  # The last status line carries the coverage (cov:, ft:) and the speed (exec/s).
  grep -E '^#[0-9]+' "$log" | tail -1 || true
  grep -E '^(Done [0-9]+ runs|==[0-9]+==ERROR|SUMMARY)' "$log" || tail -5 "$log"
done
exit $failed
