# make demo: install what is missing, build, and start the demonstration program.
# make test: install what is missing, build both trees, and run every test.
JOBS ?= $(shell nproc)
GEN := -G Ninja

.PHONY: deps build build-asan demo test clean

deps:
	@scripts/install-deps

build/build.ninja:
	cmake -S . -B build $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build-asan/build.ninja:
	cmake -S . -B build-asan $(GEN) -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON

build: deps build/build.ninja
	cmake --build build -j $(JOBS)

build-asan: deps build-asan/build.ninja
	cmake --build build-asan -j $(JOBS)

demo: build
	@scripts/run-demo build

test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan
