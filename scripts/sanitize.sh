#!/usr/bin/env bash
# Builds the whole test suite, screens included, with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs it there. The programs the tests start
# (cfg5210-cli, Ethernet_Update, cfg5210) are built the same way and inherit the options below,
# so a finding in any of them fails the test that ran it. Arguments go to ctest, e.g. -R Bank.
# Slow (a full build with instrumentation); .ci/run runs it after the plain test suite. The
# package check is left out: it runs in the plain suite, and packaging instrumented programs
# shows nothing more.
#   ./scripts/sanitize.sh [CTEST ARGUMENTS...]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
start=$SECONDS

cmake -S . -B build-asan -G Ninja -DCFG_BUILD_GUI=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan -j2

# UndefinedBehaviorSanitizer only reports and goes on unless told to stop; a report that does
# not fail a test would go unseen in a passing run.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
status=0
ctest --test-dir build-asan -j2 --output-on-failure -E '^Package\.' "$@" || status=$?
echo "sanitize.sh: $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
exit $status
