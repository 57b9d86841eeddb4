"""checks: counted results of an end-to-end test. A check that passed says so through
ok(); one whose failure should not end the test at once (each case of a table run to
the end) through not_ok(); fail() ends the test. result() prints the counts and is
the exit status: 1 when a check failed or none was counted at all.

    checks = Checks()
    sys.exit(checks.run(main))   # main(checks); a fail(), WaitTimeout or other
                                 # AssertionError ends it with its message
"""
import sys
import traceback


class Failure(AssertionError):
    """The test cannot go on."""


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def ok(self, what):
        print(f"ok: {what}", flush=True)
        self.passed += 1

    def not_ok(self, what):
        print(f"FAIL: {what}", file=sys.stderr, flush=True)
        self.failed += 1

    def check(self, condition, what):
        """ok(what) when condition holds, else not_ok(what); returns condition."""
        (self.ok if condition else self.not_ok)(what)
        return condition

    @staticmethod
    def fail(what):
        raise Failure(what)

    def result(self):
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        if self.passed == 0 and self.failed == 0:
            print("FAIL: no check was counted", file=sys.stderr, flush=True)
            return 1
        return 1 if self.failed else 0

    def run(self, main, *args):
        """Runs main(self, *args) and returns the exit status."""
        try:
            main(self, *args)
        except AssertionError as e:
            self.not_ok(str(e) or type(e).__name__)
        except Exception:
            self.not_ok("the test raised:\n" + traceback.format_exc())
        return self.result()
