# Convenience wrapper around CMake; every target installs what it needs first.
BUILD        ?= build
PREFIX       ?= /usr/local
CMAKE_ARGS   ?=
# Debian's interpreter, which has ament's modules, whatever python3 comes first on PATH.
PYTHON       ?= /usr/bin/python3
JOBS         ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test demo install bench bench-hosts sanitize tsan fuzz clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DPython3_EXECUTABLE=$(PYTHON) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The C records on their own, then the visual-topics service over Fast DDS shared memory:
# a server, stand-in cameras, and the Python client's answer; and the same answer over
# Cyclone DDS, in a network namespace of its own where this user may make one.
demo: build
	$(BUILD)/bin/velmora_demo
	tools/visual_topics/demo.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=ON -DPython3_EXECUTABLE=$(PYTHON) $(CMAKE_ARGS)
	cmake --build build-bench -j $(JOBS)
	cmake --build build-bench --target run-bench

# Not part of `make bench`: the service behind a Discovery Server on networks of up to 128
# camera hosts in network namespaces (root only); results in bench/results/hosts.*.
BENCH_HOSTS_ARGS ?= --sizes 2,8,32,64,128 --runs 5
bench-hosts: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=ON -DPython3_EXECUTABLE=$(PYTHON) $(CMAKE_ARGS)
	cmake --build build-bench -j $(JOBS)
	$(PYTHON) bench/hosts/bench_hosts.py build-bench bench/results $(BENCH_HOSTS_ARGS)

# AddressSanitizer + UndefinedBehaviorSanitizer over the whole suite.
sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=address -DPython3_EXECUTABLE=$(PYTHON) $(CMAKE_ARGS)
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# ThreadSanitizer over the concurrency tests.
tsan: deps
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=thread -DPython3_EXECUTABLE=$(PYTHON) $(CMAKE_ARGS)
	cmake --build build-tsan -j $(JOBS)
	ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L tsan

# Every libFuzzer target for FUZZ_SECONDS, in a clang build of its own; new inputs stay in
# build-fuzz/fuzz-corpus, inputs that break a property land in build-fuzz/fuzz-artifacts-*.
fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DVELMORA_SANITIZE=address -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF \
	  -DVELMORA_BUILD_EXAMPLES=OFF -DVELMORA_FUZZ_SECONDS=$(FUZZ_SECONDS) \
	  -DPython3_EXECUTABLE=$(PYTHON) $(CMAKE_ARGS)
	cmake --build build-fuzz -j $(JOBS) --target run-fuzz

clean:
	rm -rf $(BUILD) build-bench build-asan build-tsan build-fuzz
