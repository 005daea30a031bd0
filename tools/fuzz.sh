#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz preset: clang, ASan + UBSan) and runs
# each for a bounded time, all at once, printing its execution count.
#
#   bash tools/fuzz.sh [SECONDS] [NAME...]     default 60 s, every harness in fuzz/
#
# Each harness starts from its seeds (fuzz/corpus/NAME/) plus what earlier runs
# found (build/fuzz/corpus/NAME/). A crash, a sanitizer report, a broken check,
# a hang or the program ending inside the harness fails the run; the input is
# saved as build/fuzz/findings/NAME-*. Copy it into fuzz/corpus/NAME/ once the
# fault is fixed: the replay tests of the ci and asan builds then run it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do n=$(basename "$f" _fuzz.cpp); names+=("$n"); done
fi

out=build/fuzz
mkdir -p "$out/findings"
pids=()
for n in "${names[@]}"; do
  mkdir -p "$out/corpus/$n"
  args=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
        -artifact_prefix="$out/findings/$n-")
  [ -f "fuzz/$n.dict" ] && args+=(-dict="fuzz/$n.dict")
  "$out/${n}_fuzz" "${args[@]}" "$out/corpus/$n" "fuzz/corpus/$n" >"$out/$n.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  n=${names[$i]}
  rc=0
  wait "${pids[$i]}" || rc=$?
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$out/$n.log")
  rate=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$out/$n.log")
  cov=$(grep -o 'cov: [0-9]*' "$out/$n.log" | tail -n1 | awk '{ print $2 }' || true)
  corpus=$(find "$out/corpus/$n" -type f | wc -l)
  if [ "$rc" = 0 ] && [ -n "$runs" ]; then
    echo "fuzz $n: ${runs} executions in ${seconds} s (${rate}/s), coverage ${cov:-?} edges, corpus ${corpus} inputs; no finding"
  else
    failed=1
    echo "fuzz $n: FINDING (exit code $rc) after ${runs:-?} executions; log $out/$n.log"
    grep -E "ERROR|FUZZ_CHECK|SUMMARY|runtime error|Test unit written" "$out/$n.log" | head -n 12 || true
  fi
done
exit $failed
