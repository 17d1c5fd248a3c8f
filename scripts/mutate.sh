#!/usr/bin/env bash
# Plants each mutant of a list (default scripts/mutants.tsv, see its header) one at a time,
# rebuilds the test programs it needs and runs them: a mutant is caught when a test fails (by an
# assertion, or by a crash, which is counted apart), survives when every test passes. Every file
# is restored afterwards, and the build is brought back to the sources as they are.
#   scripts/mutate.sh [MUTANTS_FILE]      (the release build: run scripts/build.sh first)
set -uo pipefail
cd "$(dirname "$0")/.."
list=${1:-scripts/mutants.tsv}
build=${BUILD_DIR:-build/release}
[[ -f $build/build.ninja ]] || { echo "mutate: no build in $build (run scripts/build.sh)" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen

backup=$(mktemp -d)
planted=
# Written back with a new time, so the next build compiles the restored file again.
restore() {
  [[ -n $planted ]] && cat "$backup/original" >"$planted"
  planted=
}
trap 'restore; rm -rf "$backup"' EXIT
trap 'exit 130' INT TERM

caught=0 crashed=0 survived=0 stale=0 broken=0
survivors=()
while IFS= read -r row || [[ -n $row ]]; do
  [[ -z $row || $row == \#* ]] && continue
  # Tabs are blanks to read: a field separator that is not keeps the empty fields.
  IFS=$'\x1f' read -r file line old new suites what <<<"${row//$'\t'/$'\x1f'}"
  name="$file:$line ($what)"
  mapfile -t text <"$file"
  if [[ ${text[line - 1]} != *"$old"* ]]; then
    echo "stale     $name: the line no longer holds the old text"
    stale=$((stale + 1))
    continue
  fi
  cp "$file" "$backup/original"
  planted=$file
  text[line - 1]=${text[line - 1]/"$old"/"$new"}
  printf '%s\n' "${text[@]}" >"$file"

  targets=()
  [[ ${suites:-core} == *core* ]] && targets+=(core_tests)
  [[ ${suites:-core} == *ui* || $file == src/ui/* ]] && targets+=(ui_tests)
  if ! cmake --build "$build" --target "${targets[@]}" >"$backup/build.log" 2>&1; then
    echo "broken    $name: it does not build"
    broken=$((broken + 1))
    restore
    continue
  fi
  status=0
  for target in "${targets[@]}"; do
    timeout 600 "$build/tests/$target" --gtest_brief=1 >"$backup/test.log" 2>&1
    status=$?
    ((status != 0)) && break
  done
  restore
  if ((status == 0)); then
    echo "SURVIVED  $name"
    survived=$((survived + 1))
    survivors+=("$name")
  elif ((status > 128 || status == 124)); then
    echo "crashed   $name (status $status)"
    crashed=$((crashed + 1))
  else
    echo "caught    $name"
    caught=$((caught + 1))
  fi
done <"$list"

cmake --build "$build" >/dev/null 2>&1 || echo "mutate: the build of the restored sources failed" >&2
total=$((caught + crashed + survived))
echo "caught $((caught + crashed)) of $total (by a crash: $crashed), survived $survived; stale $stale, not building $broken"
for survivor in "${survivors[@]}"; do
  echo "  survived: $survivor"
done
((survived == 0 && stale == 0))
