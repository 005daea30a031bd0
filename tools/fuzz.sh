#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz preset: clang, ASan + UBSan) and runs
# them all at once, printing each one's execution count.
#
#   bash tools/fuzz.sh [SECONDS] [NAME...]     explore: SECONDS each (default 60),
#                                              a new random seed every run
#   bash tools/fuzz.sh --counted [NAME...]     what the test command runs: a fixed
#                                              seed and a fixed number of executions
#
# Exploring, each harness starts from its seeds (fuzz/corpus/NAME/) plus what
# earlier runs found (build/fuzz/corpus/NAME/), and goes where chance takes it.
# A counted run starts from the seeds alone with one fixed seed and does the
# same number of executions on any machine, so the test command's fuzzing
# doesn't shrink on a slow or loaded one. It is not replayed bit for bit: the
# heap addresses that libFuzzer's comparison tracing picks up, and its own
# timing, make two runs part ways sooner or later; a finding's saved input is
# what repeats it.
# A crash, a sanitizer report, a broken check,
# a hang or the program ending inside the harness fails the run; the input is
# saved as build/fuzz/findings/NAME-*. Copy it into fuzz/corpus/NAME/ once the
# fault is fixed: the replay tests of the ci and asan builds then run it.
set -euo pipefail
cd "$(dirname "$0")/.."
counted=0
if [ "${1:-}" = --counted ]; then
  counted=1
  shift
else
  seconds="${1:-60}"
  shift || true
fi

# Executions of a counted run: each about 40 s of one core of a 2-core CI
# machine, with the harnesses running side by side.
declare -A counted_runs=([calendar]=3500000 [image]=250000 [props]=10000 [text]=10000)
counted_seed=20261215

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do n=$(basename "$f" _fuzz.cpp); names+=("$n"); done
fi

out=build/fuzz
mkdir -p "$out/findings"
pids=()
corpora=()
start=$SECONDS
for n in "${names[@]}"; do
  args=(-print_final_stats=1 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$out/findings/$n-")
  [ -f "fuzz/$n.dict" ] && args+=(-dict="fuzz/$n.dict")
  if [ "$counted" = 1 ]; then
    runs=${counted_runs[$n]:-}
    if [ -z "$runs" ]; then
      echo "fuzz $n: no execution count for a counted run in tools/fuzz.sh" >&2
      exit 1
    fi
    # What the run adds goes to a folder of its own, emptied first.
    corpus="$out/counted/$n"
    rm -rf "$corpus"
    args+=(-seed="$counted_seed" -runs="$runs")
  else
    corpus="$out/corpus/$n"
    args+=(-max_total_time="$seconds")
  fi
  mkdir -p "$corpus"
  "$out/${n}_fuzz" "${args[@]}" "$corpus" "fuzz/corpus/$n" >"$out/$n.log" 2>&1 &
  pids+=($!)
  corpora+=("$corpus")
done

failed=0
for i in "${!names[@]}"; do
  n=${names[$i]}
  rc=0
  wait "${pids[$i]}" || rc=$?
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$out/$n.log")
  rate=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$out/$n.log")
  cov=$(grep -o 'cov: [0-9]*' "$out/$n.log" | tail -n1 | awk '{ print $2 }' || true)
  corpus=$(find "${corpora[$i]}" -type f | wc -l)
  if [ "$rc" = 0 ] && [ -n "$runs" ]; then
    echo "fuzz $n: ${runs} executions (${rate}/s), coverage ${cov:-?} edges, corpus ${corpus} inputs; no finding"
  else
    failed=1
    echo "fuzz $n: FINDING (exit code $rc) after ${runs:-?} executions; log $out/$n.log"
    grep -E "ERROR|FUZZ_CHECK|SUMMARY|runtime error|Test unit written" "$out/$n.log" | head -n 12 || true
  fi
done
echo "fuzzers: $(( SECONDS - start )) s"
exit $failed
