#!/usr/bin/env bash
# Checks that the includes of the source tree point down the layers:
#   - common/ is the bottom: it includes nothing from another folder of ours;
#   - app/ is the top: no other folder includes anything from it;
#   - core files (every file not named TF* or Qt*, the command-line tool's included) include no
#     Qt header and no screen file, so cfg_core and cfg5210-cli stay free of Qt. The two
#     programs that may open windows, app/main.cpp and the stand-in updater, are not core.
# Prints one line per offending include, "file:line: rule: include", and exits 1 when there is
# any.
# Usage: check_layers.sh [SRC_DIR]   (default: the src/ folder beside this script's folder)
set -uo pipefail
shopt -s lastpipe  # report() sets `found` at the end of a pipeline

src=${1:-"$(dirname "$0")/../src"}
if [ ! -d "$src" ]; then
  echo "check_layers.sh: no folder $src" >&2
  exit 2
fi
cd "$src" || exit 2

found=0
report() {  # report RULE < grep -n output "file:line:text"
  local rule=$1 file number text
  while IFS=: read -r file number text; do
    echo "$file:$number: $rule: ${text#"${text%%[![:space:]]*}"}"
    found=1
  done
}

sources() { find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort; }

# The bottom layer.
common_files=$(sources common)
if [ -n "$common_files" ]; then
  # shellcheck disable=SC2086
  grep -HnE '^\s*#\s*include\s*"[^"]+/' $common_files | grep -vE '#\s*include\s*"common/' |
    report "common/ includes from another folder"
fi

# The top layer.
others=$(sources . | grep -vE '^\./app/')
if [ -n "$others" ]; then
  # shellcheck disable=SC2086
  grep -HnE '^\s*#\s*include\s*"app/' $others | sed 's#^\./##' |
    report "only app/ includes from app/"
fi

# Core files and Qt.
core=$(sources . | grep -vE '/(TF|Qt)[^/]*$' | grep -vE '^\./(app/main\.cpp|updater/)')
if [ -n "$core" ]; then
  # shellcheck disable=SC2086
  grep -HnE '^\s*#\s*include\s*(<Q|"[^"]*/(TF|Qt)[^/"]*")' $core | sed 's#^\./##' |
    report "a core file includes Qt or a screen file"
fi

exit $found
