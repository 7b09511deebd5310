#!/usr/bin/env bash
# scripts/play's configure and build on a machine without the test packages: with GoogleTest
# and Google Benchmark invisible to CMake, the game and its data build in a fresh folder beside
# the main build, configuring says once that the tests and benchmarks are skipped, and nothing
# but the game and the data generator is built.
#   play_build_test.sh SOURCE_DIR BUILD_DIR [CMAKE_ARGS...]
# BUILD_DIR is the main build, whose data the new build must match byte for byte; CMAKE_ARGS
# are its settings, so that the compiler cache serves the new build.
set -euo pipefail
source_dir=$1
build_dir=$2
shift 2

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

folder=$(mktemp -d "$(dirname "$build_dir")/build-play-check.XXXXXX")
trap 'rm -rf "$folder"' EXIT

status=0
"$source_dir/scripts/play" --build-only --build-dir "$folder" -- \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "$@" \
  > "$folder.log" 2>&1 || status=$?
output=$(cat "$folder.log")
rm -f "$folder.log"
echo "$output"
[[ $status -eq 0 ]] || fail "scripts/play ended with status $status"

[[ $(grep -c "so the tests and benchmarks are skipped" <<< "$output") -eq 1 ]] ||
  fail "configuring did not say once that the tests are skipped"
! grep -q "Could NOT find" <<< "$output" || fail "configuring complained about a missing package"

[[ -x $folder/parvolt ]] || fail "no game built"
diff -r "$build_dir/data" "$folder/data" || fail "the data differs from the main build's"
built=$(cd "$folder" && find . -path ./CMakeFiles -prune -o -type f -perm -u+x -print | sort)
[[ $built == $'./parvolt\n./tools/datagen/parvolt_datagen' ]] ||
  fail "built more than the game and its data: $built"
echo "ok: scripts/play built the game and its data, and only them"
