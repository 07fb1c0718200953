# The two everyday commands: `make test` (what CI runs) and `make play` (flat: this machine
# has no headset).
.PHONY: test play bench fuzz clean deps

deps:
	@scripts/install-deps.sh

test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

play: deps
	cmake --preset release
	cmake --build --preset release
	build/release/app/roadmoor noVR

# Every program runs its benchmarks in random order, five times each; read the medians.
BENCH_FLAGS ?= --benchmark_enable_random_interleaving=true --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

bench: deps
	cmake --preset release
	cmake --build --preset release
	@for b in $$(find build/release/bench -type f -executable | sort); do echo "== $$b"; $$b $(BENCH_FLAGS) || exit 1; done

# libFuzzer under clang: each target mutates a scratch copy of its seed corpus for
# FUZZ_SECONDS seconds.
FUZZ_SECONDS ?= 60

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	@for b in $$(find build/fuzz/fuzz -type f -executable -name '*fuzz*' | sort); do \
	  src=$$(dirname $$b | sed 's|build/fuzz/||'); scratch=$$(mktemp -d); cp $$src/corpus/* $$scratch/; \
	  echo "== $$b"; $$b -max_total_time=$(FUZZ_SECONDS) -dict=$$(ls $$src/*.dict | head -1) $$scratch || exit 1; \
	  rm -rf $$scratch; done

clean:
	rm -rf build
