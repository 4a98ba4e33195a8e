# make        builds build/arcscope
# make run    builds and starts the program in the current directory
# make test   builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all run test configure clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD)

run: all
	./$(BUILD)/arcscope

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
