#!/usr/bin/env bash
# Runs every fuzzer of the sanitize build for SECONDS each (default 600), as many at once as
# there are cores, each from its seeds and its corpus of earlier runs. Prints one line per
# fuzzer; inputs that crash are kept in build/sanitize/fuzz-findings/<fuzzer>/.
# Usage: scripts/fuzz.sh [SECONDS] [FUZZER...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=build/sanitize
if [ ! -d "$build/fuzz" ]; then
  echo "fuzz.sh: no fuzzers in $build; run: cmake --preset sanitize && cmake --build --preset sanitize" >&2
  exit 2
fi
if [ $# -gt 0 ]; then fuzzers=("$@"); else
  mapfile -t fuzzers < <(find "$build/fuzz" -maxdepth 1 -name '*_fuzzer' -type f -perm -u+x -printf '%f\n' | sort)
fi

run_one() {
  local name=$1 corpus=$build/fuzz-corpus/$1 findings=$build/fuzz-findings/$1
  mkdir -p "$corpus" "$findings"
  "$build/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "fuzz/seeds/$name" >"$build/fuzz-findings/$name.log" 2>&1
  local status=$?
  local runs coverage
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-findings/$name.log")
  coverage=$(grep -o 'cov: [0-9]*' "$build/fuzz-findings/$name.log" | tail -1)
  printf '%-28s exit %d, %s runs, %s, %d finding(s)\n' "$name" "$status" "${runs:-?}" "${coverage:-cov: ?}" \
    "$(find "$findings" -type f | wc -l)"
}
export -f run_one
export build seconds
printf '%s\n' "${fuzzers[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one {}'
