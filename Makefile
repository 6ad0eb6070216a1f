# The two commands: `make run` and `make test`. Everything else is a helper.
BUILD ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
JOBS ?= $(shell nproc)

.PHONY: all setup configure build test run bench screenshots clean format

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

run: build
	@bash scripts/run $(BUILD)

bench: build
	@bash scripts/bench $(BUILD)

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
