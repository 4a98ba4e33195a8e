"""The little that both kinds of whole runs share: named checks, and a main
that runs every test_ function of a script and prints the tally."""

import os
import sys

PROGRAM = os.environ.get("ARCSCOPE", "build/arcscope")

passed = 0
failed = 0


def check(name, condition, detail=b""):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print("FAIL:", name, repr(detail)[-600:])


def run_tests(namespace):
    if not os.path.exists(PROGRAM):
        print("no program at", PROGRAM)
        return 1
    for name, test in sorted(namespace.items()):
        if name.startswith("test_") and callable(test):
            before = failed
            test()
            print(("ok   " if failed == before else "FAIL ") + name)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0
