#!/usr/bin/env bash
# Kills `cfg5210-cli build` with SIGKILL at random moments on the large benchmark project, and
# after every kill checks that bin/bank1.bin and bin/bank2.bin are one whole pair: byte for byte
# the pair of the project's previous version or of its new one, which `cfg5210-cli inspect` must
# also accept. The project switches between two versions before every build (another IP address
# in ParGen.xml and another topic in MQTT_Set_Topic.xml), so that both banks differ between the
# old pair and the new. Files of the user's in bin must survive every kill. At the end one build
# runs to its end, and nothing but the project's own files may be left in the project folder.
# Usage: scripts/crash_trial.sh [KILLS] [BUILD_DIR]      defaults: 300 kills, folder build
# Exit status 0 when every check held.
set -euo pipefail
kills=${1:-300}
build_dir=${2:-build}
cli="$build_dir/bin/cfg5210-cli"
bench="$build_dir/bin/bench_build"
for p in "$cli" "$bench"; do
    [ -x "$p" ] || { echo "missing $p: build the programs and benchmarks first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project="$work/project"
mkdir "$project" "$work/A" "$work/B"
"$bench" --write-project "$project"
printf 'commissioned on site\n' >"$project/bin/notes.txt"
printf 'kept by hand\n' >"$project/bin/bank1.bin.old"

cp "$project/ParGen.xml" "$project/MQTT_Set_Topic.xml" "$work/A/"
sed 's|<Ethernet_IP4>50</Ethernet_IP4>|<Ethernet_IP4>51</Ethernet_IP4>|' "$work/A/ParGen.xml" >"$work/B/ParGen.xml"
sed '0,/channel-1\//s||channel-9/|' "$work/A/MQTT_Set_Topic.xml" >"$work/B/MQTT_Set_Topic.xml"

use_version() { cp "$work/$1/ParGen.xml" "$work/$1/MQTT_Set_Topic.xml" "$project/"; }

# Builds version $1 to its end and keeps its pair for comparing.
build_pair() {
    use_version "$1"
    "$cli" build "$project" >/dev/null
    cp "$project/bin/bank1.bin" "$project/bin/bank2.bin" "$work/$1/"
}
build_pair B
build_pair A
for f in bank1.bin bank2.bin; do
    if cmp -s "$work/A/$f" "$work/B/$f"; then
        echo "$f is the same in both versions, so a mixed pair could not be seen" >&2
        exit 2
    fi
done

# Which version's copy of bank $1 is on disk: A, B, none or other.
bank_version() {
    local f="$project/bin/$1"
    if [ ! -e "$f" ]; then echo none
    elif cmp -s "$f" "$work/A/$1"; then echo A
    elif cmp -s "$f" "$work/B/$1"; then echo B
    else echo other
    fi
}

users_files_intact() {
    [ "$(cat "$project/bin/notes.txt" 2>/dev/null)" = "commissioned on site" ] &&
        [ "$(cat "$project/bin/bank1.bin.old" 2>/dev/null)" = "kept by hand" ]
}

# The delays spread over the time a whole build takes (the median of five), and a little beyond.
now_us() { echo $(( $(date +%s%N) / 1000 )); }
times=()
for _ in 1 2 3 4 5; do
    start=$(now_us)
    "$cli" build "$project" >/dev/null
    times+=($(( $(now_us) - start )))
done
typical=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
span=$(( typical * 6 / 5 > 1000 ? typical * 6 / 5 : 1000 ))

current=A killed=0 killed_new=0 finished=0 failed=0 mixed=0 partial=0 refused=0 lost=0
for ((i = 1; i <= kills; i++)); do
    next=$([ "$current" = A ] && echo B || echo A)
    use_version "$next"
    delay=$(( (RANDOM * 32768 + RANDOM) % span ))
    "$cli" build "$project" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '0.%06d' "$delay")"
    kill -9 "$pid" 2>/dev/null || true
    status=0
    { wait "$pid"; } 2>/dev/null || status=$?
    case $status in
        0) finished=$((finished + 1)) ;;
        137) killed=$((killed + 1)) ;;
        *) failed=$((failed + 1)) ;;
    esac
    b1=$(bank_version bank1.bin)
    b2=$(bank_version bank2.bin)
    if [ "$b1" = "$b2" ] && [ "$b1" != none ] && [ "$b1" != other ]; then
        [ "$status" = 137 ] && [ "$b1" = "$next" ] && killed_new=$((killed_new + 1))
        current=$b1
    elif [[ $b1 = [AB] && $b2 = [AB] ]]; then
        mixed=$((mixed + 1))
        echo "kill $i after ${delay} us: mixed pair, bank1.bin of $b1 and bank2.bin of $b2" >&2
    else
        partial=$((partial + 1))
        echo "kill $i after ${delay} us: partial pair, bank1.bin $b1, bank2.bin $b2" >&2
    fi
    "$cli" inspect "$project" >/dev/null 2>&1 || refused=$((refused + 1))
    users_files_intact || { lost=$((lost + 1)); echo "kill $i: a file of the user's in bin was lost" >&2; }
done

leftovers=$(find "$project" -mindepth 1 | wc -l)
use_version "$([ "$current" = A ] && echo B || echo A)"
"$cli" build "$project" >/dev/null
expected="$project/DMX_Default_Values.xml
$project/MQTT_Set_Topic.xml
$project/ParGen.xml
$project/bin
$project/bin/bank1.bin
$project/bin/bank1.bin.old
$project/bin/bank2.bin
$project/bin/notes.txt"
strays=$(find "$project" -mindepth 1 | sort | comm -23 - <(sort <<<"$expected"))
stray_count=$(grep -c . <<<"$strays" || true)
[ -n "$strays" ] && echo "left behind after a clean build:" >&2 && echo "$strays" >&2

echo "builds started:                        $kills"
echo "  killed:                                $killed ($killed_new of them after the new pair was in place)"
echo "  finished before the kill:              $finished"
echo "  failed:                                $failed"
echo "kill delays:                             0 to $span us (a whole build takes about $typical us)"
echo "mixed pairs (one bank old, one new):     $mixed"
echo "partial pairs (a bank missing or torn):  $partial"
echo "pairs inspect refused:                   $refused"
echo "kills after which a user's file was gone: $lost"
echo "paths in the project after the last kill: $leftovers (the project's own: 8)"
echo "strays after one clean build:            $stray_count"
[ $((mixed + partial + refused + lost + stray_count + failed)) -eq 0 ]
