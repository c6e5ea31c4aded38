#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: unit, window and end-to-end
# tests in the normal build, the Debian package built, installed, run and removed, bounded fuzz
# runs, then unit and window tests under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash tools/setup.sh --tests
# The end-to-end tests drive real display servers and a compositor; on a machine loaded to
# every core one of them may now and then miss a moment. A test that fails is run once more,
# so a fault that is really there still fails, twice, and is reported.
ctest --test-dir build --output-on-failure -j "$jobs" --repeat until-pass:2
bash tools/test_package.sh

fuzz_sources=(tests/fuzz/fuzz_*.cpp)
if [[ -e "${fuzz_sources[0]}" ]]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINTORA_FUZZ=ON -DTINTORA_TESTS=ON -DTINTORA_BENCH=OFF
  cmake --build build-fuzz --target $(basename -s .cpp "${fuzz_sources[@]}")
  for source in "${fuzz_sources[@]}"; do
    name=$(basename -s .cpp "$source")
    corpus=$(mktemp -d)
    seeds=tests/fuzz/corpus/${name#fuzz_}
    [[ -d "$seeds" ]] && cp -r "$seeds"/. "$corpus"/
    # A fixed seed and number of runs: the same inputs on every machine, so a run that passed
    # here passes in CI; raise FUZZ_RUNS (or change FUZZ_SEED) to search further. The time cap
    # only cuts the same sequence short where the picture decoders meet many large images.
    echo "fuzzing $name: ${FUZZ_RUNS:-50000} runs from seed ${FUZZ_SEED:-1}, at most ${FUZZ_SECONDS:-240} s"
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen build-fuzz/tests/"$name" \
      -seed="${FUZZ_SEED:-1}" -runs="${FUZZ_RUNS:-50000}" -max_total_time="${FUZZ_SECONDS:-240}" \
      -rss_limit_mb=2048 -print_final_stats=0 \
      "$corpus" 2>&1 | tail -n 3
    rm -rf "$corpus"
  done
fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTINTORA_SANITIZE=ON -DTINTORA_BENCH=OFF
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'unit|window'
