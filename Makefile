# Two commands set up everything on a fresh Debian 12 machine:
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test
BUILD ?= build
TYPE  ?= RelWithDebInfo
# One compile job per core, and at most one per 2 GB of memory: a batch of 64 sources takes up to 2 GB to compile.
JOBS  ?= $(shell cores=$$(nproc); jobs=$$(awk '/^MemTotal:/ {print int($$2 / 2097152)}' /proc/meminfo); \
  [ "$$jobs" -ge 1 ] 2>/dev/null || jobs=1; echo $$(( cores < jobs ? cores : jobs )))
# Debug information of the RelWithDebInfo build: -g (full), -g1 (line tables, as CI builds) or -g0.
DEBUG_INFO ?= -g
# Further options of the CMake configuration (make bench adds -DKESTRAVA_BENCH=ON).
CONFIGURE_FLAGS ?=

# A new build folder is made for Ninja, which starts a program's sources while the libraries it links are still
# being archived; a folder made before keeps its generator.
export CMAKE_GENERATOR ?= Ninja

export CCACHE_BASEDIR := $(abspath ..)
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR := true

.PHONY: all deps configure build play test sanitize bench format check-format check-includes check-unreached tidy clean

all: build

deps:
	bash scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DKESTRAVA_DEBUG_INFO=$(DEBUG_INFO) $(CONFIGURE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD)/run && ./Kestrava

test: check-format check-includes check-unreached build
	bash scripts/test.sh $(BUILD)

# The headless suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder.
sanitize: deps
	bash scripts/sanitize.sh build-asan $(JOBS)

# The benchmarks are built from this command on (the build folder keeps the choice): the tests do not need them,
# and they would add a good part to every build.
bench:
	$(MAKE) build CONFIGURE_FLAGS=-DKESTRAVA_BENCH=ON
	bash scripts/bench.sh $(BUILD)

format: deps
	bash scripts/format.sh

check-format: deps
	bash scripts/format.sh --check

# Includes against the layers (who may include whom); reads the sources only.
check-includes: deps
	python3 scripts/check-includes.py

# Functions in src/ that the program never calls, each kept with a reason in scripts/unreached-reasons.txt;
# reads the sources only.
check-unreached: deps
	python3 scripts/check-unreached.py

tidy: build
	bash scripts/tidy.sh $(BUILD)

clean:
	rm -rf $(BUILD)
