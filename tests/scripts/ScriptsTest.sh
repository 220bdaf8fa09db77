#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build scripts as a user runs them, with cmake, ctest and the machine's
# core count stood in for by stubs that log their command lines: scripts/run
# builds only what it starts, and JOBS=N limits the parallel jobs of every
# script that builds (a bad JOBS is refused before anything is built); and the
# presets scripts/test builds treat warnings as errors.
set -uo pipefail
source_scripts="${1:?the scripts folder}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A tree of its own: the scripts under test, a setup that installs nothing, a
# configured build whose programs are stubs, and stub tools on the PATH.
make_tree() {
  local gui=$1
  rm -rf "$work/tree" "$work/bin"
  mkdir -p "$work/tree/scripts" "$work/tree/build/dev/app" "$work/tree/build/dev/cli" "$work/tree/fuzz" "$work/bin"
  cp "$source_scripts"/run "$source_scripts"/test "$source_scripts"/build-jobs "$source_scripts"/python-path \
     "$work/tree/scripts/"
  printf '#!/usr/bin/env bash\nexit 0\n' >"$work/tree/scripts/setup"
  echo "QUARZEL_BUILD_GUI:BOOL=$gui" >"$work/tree/build/dev/CMakeCache.txt"
  for program in build/dev/app/quarzel build/dev/cli/quarzel-cli fuzz/run-all; do
    printf '#!/usr/bin/env bash\necho "%s $*" >>"$LOG"\n' "$program" >"$work/tree/$program"
  done
  for tool in cmake ctest; do
    printf '#!/usr/bin/env bash\necho "%s $*" >>"$LOG"\n' "$tool" >"$work/bin/$tool"
  done
  printf '#!/usr/bin/env bash\necho 7\n' >"$work/bin/nproc"
  chmod +x "$work/tree/scripts/"* "$work/tree/build/dev/app/quarzel" "$work/tree/build/dev/cli/quarzel-cli" \
    "$work/tree/fuzz/run-all" "$work/bin/"*
}

# run SCRIPT [JOBS] [ARGS...]: the script's exit status in $status, the stubs' log in $log.
run() {
  local script=$1 jobs=$2
  shift 2
  export LOG="$work/log"
  : >"$LOG"
  if [ -n "$jobs" ]; then
    PATH="$work/bin:$PATH" JOBS="$jobs" "$work/tree/scripts/$script" "$@" >"$work/out" 2>&1
  else
    (unset JOBS; PATH="$work/bin:$PATH" "$work/tree/scripts/$script" "$@" >"$work/out" 2>&1)
  fi
  status=$?
  log=$(cat "$LOG")
}

expect_builds() {  # what: the --build lines expected, one per line
  local what=$1 expected=$2
  local got
  got=$(grep -- '--build' <<<"$log" || true)
  [ "$got" = "$expected" ] || fail "$what: built
$got
instead of
$expected"
}

make_tree ON
run run 3 --some-argument doc.qzl
[ "$status" = 0 ] || fail "run: exit status $status: $(cat "$work/out")"
expect_builds "run with JOBS=3" "cmake --build --preset dev -j 3 --target quarzel manuals"
grep -qx 'build/dev/app/quarzel --some-argument doc.qzl' <<<"$log" || fail "run did not start the application with its arguments"

run run ""
expect_builds "run with every core" "cmake --build --preset dev -j 7 --target quarzel manuals"

make_tree OFF
run run 2
expect_builds "run without the desktop application" "cmake --build --preset dev -j 2 --target quarzel-cli"
grep -q '^build/dev/cli/quarzel-cli report ' <<<"$log" || fail "run did not start the command-line tool"

make_tree ON
run test 2
[ "$status" = 0 ] || fail "test: exit status $status: $(cat "$work/out")"
expect_builds "test with JOBS=2" "cmake --build --preset dev -j 2
cmake --build --preset asan -j 2
cmake --build --preset fuzz -j 2"
[ "$(grep -c '^ctest .*-j 2$' <<<"$log")" = 2 ] || fail "test: ctest not limited to 2 jobs:
$log"

for bad in 0 abc -1 "2 3"; do
  for script in run test; do
    run "$script" "$bad"
    [ "$status" = 2 ] || fail "$script with JOBS=\"$bad\": exit status $status"
    [ -z "$log" ] || fail "$script with JOBS=\"$bad\" ran: $log"
    grep -q 'JOBS must be a whole number' "$work/out" || fail "$script with JOBS=\"$bad\" said: $(cat "$work/out")"
  done
done

# Every preset scripts/test builds treats warnings as errors, and the dev and
# asan builds make the benchmarks their tests run.
presets="$source_scripts/../CMakePresets.json"
for preset in $(grep -o -- '--build --preset [a-z]*' "$source_scripts/test" | awk '{print $3}'); do
  python3 - "$presets" "$preset" <<'PY' || fail "preset $preset"
import json, sys
presets = {p["name"]: p for p in json.load(open(sys.argv[1]))["configurePresets"]}
name = sys.argv[2]
variables = presets[name].get("cacheVariables", {})
problems = []
if variables.get("CMAKE_COMPILE_WARNING_AS_ERROR") != "ON":
    problems.append("does not treat warnings as errors")
if name in ("dev", "asan") and variables.get("QUARZEL_BUILD_BENCH") != "ON":
    problems.append("does not build the benchmarks")
for problem in problems:
    print(f"preset {name} {problem}")
sys.exit(1 if problems else 0)
PY
done

[ "$failures" = 0 ] && echo "all script cases passed"
exit $((failures > 0))
