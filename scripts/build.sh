#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (build/bin is the
# application folder).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2
