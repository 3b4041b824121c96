#!/bin/sh
# Start-up of the configurator against a window with a label and a button: for each, the time
# from starting the program until its first window is mapped, under Xvfb, alternating the two
# programs run by run; prints the medians and the ratio. The configurator runs in a copy of the
# application folder with a project open, as an engineer would start it again.
# Usage: bench/compare_startup.sh [BUILD_DIR] [RUNS]      defaults: build, 21
set -eu
build_dir=${1:-build}
runs=${2:-21}
bin="$build_dir/bin"
for p in "$bin/cfg5210" "$bin/startup_minimal_window" "$bin/startup_map_watch"; do
    [ -x "$p" ] || { echo "missing $p: build the programs and benchmarks first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (scripts/setup.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$(cd "$bin" && pwd)
mkdir "$work/app"
cp "$bin/cfg5210" "$work/app/"
cp -r "$bin/LANGUAGE" "$work/app/"
mkdir -p "$work/app/PROJECTS/Bench/bin"
cp examples/*/ParGen.xml examples/*/MQTT_Set_Topic.xml examples/*/DMX_Default_Values.xml \
    "$work/app/PROJECTS/Bench/" 2>/dev/null || true
printf '<Conf_Settings><lastproj><projectname>Bench</projectname></lastproj></Conf_Settings>' \
    >"$work/app/Quorvex.xml"

# A display of our own for the whole comparison; the Xvfb server says its number on fd 3.
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/setup.sh)" >&2; exit 1; }
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
i=0
# The number is complete with its line feed.
while [ "$(wc -l <"$work/display")" -lt 1 ] && [ "$i" -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
DISPLAY=:$(cat "$work/display")
export DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

. "$(dirname "$0")/timing.sh"
watch="$bin/startup_map_watch"
minimal="$bin/startup_minimal_window"
# One untimed run of each warms the page cache.
"$watch" "$work/app/cfg5210" >/dev/null
"$watch" "$minimal" >/dev/null
: >"$work/app.times"
: >"$work/minimal.times"
i=0
while [ "$i" -lt "$runs" ]; do
    "$watch" "$work/app/cfg5210" >>"$work/app.times"
    "$watch" "$minimal" >>"$work/minimal.times"
    i=$((i + 1))
done
app=$(median <"$work/app.times")
minimal=$(median <"$work/minimal.times")
echo "configurator: median $app us to map its main window ($runs runs)"
echo "minimal window: median $minimal us ($runs runs)"
awk -v a="$app" -v m="$minimal" 'BEGIN { printf "ratio: %.2f\n", a / m }'
