#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a user would receive it: the
# files and links it installs, its control fields, the menu entry (desktop-file-validate), the
# AppStream metadata (appstreamcli validate), the icons, and the unpacked programs working from
# the PATH's links in a workspace of the user's own while writing nothing where they lie.
# Usage: check_package.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: check_package.sh BUILD_DIR}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# The product's identity as the programs and the package take it, so a new version needs no edit
# here.
identity() { sed -n "s/.* $1 = \"\([^\"]*\)\".*/\1/p" "$source_dir/src/common/ProductIdentity.h"; }
id=$(identity Desktop_Id)
version=$(identity SW_Version)
failed=0
fail() { echo "FAILED: $*"; failed=1; }

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$out/pack" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAILED: cpack"
  exit 1
fi
debs=("$out"/pack/cfg5210_*.deb)
[ -f "${debs[0]}" ] || { echo "FAILED: no cfg5210_*.deb in $out/pack"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The layout: every path the package installs, with the links' targets.
dpkg-deb -c "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' >"$out/contents"
expected=(
  "./usr/bin/cfg5210 -> ../lib/cfg5210/cfg5210"
  "./usr/bin/cfg5210-cli -> ../lib/cfg5210/cfg5210-cli"
  "./usr/lib/cfg5210/cfg5210"
  "./usr/lib/cfg5210/cfg5210-cli"
  "./usr/lib/cfg5210/Ethernet_Update"
  "./usr/lib/cfg5210/per-user-workspace"
  "./usr/lib/cfg5210/LANGUAGE -> ../../share/cfg5210/LANGUAGE"
  "./usr/share/cfg5210/LANGUAGE/English.lng"
  "./usr/share/cfg5210/LANGUAGE/Italiano.lng"
  "./usr/share/cfg5210/LANGUAGE/DefaultFlag.bmp"
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for entry in "${expected[@]}"; do
  grep -qxF "$entry" "$out/contents" || fail "the package lacks $entry"
done
while read -r stray; do fail "installed outside /usr: $stray"; done < <(grep -vE '^\./(usr/.*)?$' "$out/contents")
grep -qE '^\./usr/share/cfg5210/LANGUAGE/.*\.lng$' "$out/contents" || fail "no language files"

# Control fields: the name, and the libraries found by dpkg-shlibdeps plus the SVG plugin.
[ "$(dpkg-deb -f "$deb" Package)" = cfg5210 ] || fail "the package is not named cfg5210"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libcurl4 libpugixml1v5 libc6 libqt6svg6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

# What the desktop reads.
root="$out/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx 'Name=CFG5210 Configurator' "$root/usr/share/applications/$id.desktop" || fail "menu name"
grep -qx 'Exec=cfg5210' "$root/usr/share/applications/$id.desktop" || fail "Exec line"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
for size in 16 22 24 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "icon $size: $(file "$png")"
done

# The unpacked programs, run through the PATH's links by a user with a home of their own.
home="$out/home"
mkdir -p "$home"
listing() { find "$root" -printf '%p %s %T@\n' | sort; }
listing >"$out/before"
user_env=(env -i "HOME=$home" "PATH=$root/usr/bin:/usr/bin:/bin")
"${user_env[@]}" cfg5210-cli --version | grep -qx "cfg5210-cli $version" || fail "cfg5210-cli --version"
cp -r "$source_dir/examples/Stage_Left" "$out/Stage_Left"
"${user_env[@]}" cfg5210-cli build "$out/Stage_Left" >"$out/build.log" 2>&1 || {
  cat "$out/build.log"; fail "cfg5210-cli build from the PATH"; }
[ -f "$out/Stage_Left/bin/bank1.bin" ] && [ -f "$out/Stage_Left/bin/bank2.bin" ] || fail "no bank files"
# The updater looks for its job in the user's workspace.
"${user_env[@]}" "$root/usr/lib/cfg5210/Ethernet_Update" --check >"$out/updater.log" 2>&1
grep -qF "$home/.local/share/cfg5210/Ethernet_Update.xml" "$out/updater.log" || {
  cat "$out/updater.log"; fail "the updater does not look for its job in the workspace"; }
listing >"$out/after"
cmp -s "$out/before" "$out/after" ||
  fail "something was written where the programs lie: $(diff "$out/before" "$out/after")"

if [ "$failed" -ne 0 ]; then
  echo "--- package contents"
  cat "$out/contents"
  exit 1
fi
echo "the package is sound"
