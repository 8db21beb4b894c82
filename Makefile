# make demo: install what is missing, build, and start the demonstration program.
# make test: install what is missing, build both trees, and run every test.
# make fuzz: hostile scripts over every control library (see below).
JOBS ?= $(shell nproc)
GEN := -G Ninja

.PHONY: deps build build-asan demo test fuzz clean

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

# make fuzz [SECONDS=600] [SEED=N]: hostile scripts over every control library (the seed is the time unless given)
# in the sanitizer tree; findings are kept in build-asan/fuzz/findings.
SECONDS ?= 600
SEED ?= $(shell date +%s)
fuzz: build-asan
	build-asan/bin/vxfuzz --vbxrun build-asan/bin/vbxrun --seeds tests/fuzz/seeds --out build-asan/fuzz \
	  --seed $(SEED) --seconds $(SECONDS) --jobs $(JOBS) --skip VXHOSTT.VBX,VXTEST.VBX,VXTESTI.VBX,VXBOUND.VBX

clean:
	rm -rf build build-asan
