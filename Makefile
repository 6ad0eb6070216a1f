# The two commands: `make run` and `make test`. Everything else is a helper.
BUILD ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
JOBS ?= $(shell nproc)

.PHONY: all setup configure build test run bench screenshots clean format test-sanitize package

all: build

setup:
	@bash scripts/setup

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD)/CMakeCache.txt

build: setup configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its
# own; any finding fails the test it shows in. Leaks inside system libraries that keep caches for
# the process's life are suppressed in tests/support/lsan.supp (each entry says why); nothing of
# ours is. Benchmarks are left out: they measure speed, which the sanitizers change.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

$(SANITIZE_BUILD)/CMakeCache.txt:
	cmake -S . -B $(SANITIZE_BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON

test-sanitize: setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

run: build
	@bash scripts/run $(BUILD)

bench: build
	@bash scripts/bench $(BUILD)

# The Debian package, build/tivanel_<version>_<arch>.deb (see README "Install").
package: build
	cd $(BUILD) && cpack -G DEB

# Every screen that exists, in light and dark, into $(BUILD)/screenshots/.
screenshots: build
	@bash scripts/tour --screens $(BUILD)

clean:
	rm -rf $(BUILD)

# Formats every C++ file with the committed .clang-format; `make test` fails on any it would change.
format: setup
	@bash scripts/check-format --fix

# Every libFuzzer harness in fuzz/ in turn (clang): `make fuzz FUZZ_SECONDS=600`; one of them with
# `make -C fuzz run-reminders` (see fuzz/Makefile).
.PHONY: fuzz
fuzz: setup
	@$(MAKE) -C fuzz run
