# The two everyday commands: `make test` (what CI runs) and `make play`.
.PHONY: test play bench clean deps

deps:
	@scripts/install-deps.sh

test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

play: deps
	cmake --preset release
	cmake --build --preset release
	build/release/app/roadmoor

bench: deps
	cmake --preset release
	cmake --build --preset release
	@for b in $$(find build/release/bench -type f -executable | sort); do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf build
