#!/usr/bin/env bash
# Installs, builds and starts the configurator. Without a display it says so and shows how to
# work with the command-line tool instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
There is no display here, so the configurator cannot open its window.
Use the command-line tool instead (projects live in build/bin/PROJECTS):
  build/bin/cfg5210-cli --help
  build/bin/cfg5210-cli check build/bin/PROJECTS/<project>
  build/bin/cfg5210-cli build build/bin/PROJECTS/<project>
  build/bin/cfg5210-cli inspect build/bin/PROJECTS/<project>
A sample project to try: cp -r examples/Stage_Left build/bin/PROJECTS/
Or start the configurator on a virtual display: xvfb-run -a build/bin/cfg5210
MSG
  exit 0
fi
exec build/bin/cfg5210 "$@"
