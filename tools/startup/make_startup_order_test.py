"""The reading of a callgrind profile into the program's functions that ran."""

import os
import tempfile
import unittest

import make_startup_order

PROGRAM = "/opt/app/torvanel_app"

# Names are written at their first use only, whether as a function or as a callee, and each
# function's block stands under the file it belongs to.
PROFILE = """\
version: 1
ob=(1) /usr/lib/libQt6Core.so.6
fn=(1) _ZN7QObjectC2EPS_
cob=(2) /opt/app/torvanel_app
cfn=(2) _ZN6router5RouteC1ERKS0_
calls=1 0
0 5
ob=(2)
fn=(2)
0 3
fn=(3) _ZN5state9Container6settleEv
0 2
fn=(4) (below main)
0 1
fn=(7) _ZZ4mainENK3$_0clEv
0 1
ob=(1)
fn=(5) _ZN7QString4sizeEv
0 1
ob=(3) /opt/app/libother.so
fn=(6) _ZN5Other3runEv
0 1
"""


class FunctionsOf(unittest.TestCase):
    def test_reads_the_functions_of_the_program_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            profile = os.path.join(folder, "callgrind.out")
            with open(profile, "w", encoding="utf-8") as out:
                out.write(PROFILE)
            found = make_startup_order.functions_of(profile, PROGRAM)
        self.assertEqual(found, {
            # a name first given for a callee, then used by number under the program's file
            "_ZN6router5RouteC1ERKS0_",
            # the base constructor, whose section holds the complete one's code
            "_ZN6router5RouteC2ERKS0_",
            "_ZN5state9Container6settleEv",
            # a lambda of the unit, which Clang names "$_N"
            "_ZZ4mainENK3$_0clEv",
        })


class OrderScript(unittest.TestCase):
    def test_places_the_signed_in_start_after_the_sign_in_page_in_a_window_of_its_own(self):
        text = make_startup_order.order_script(
            {"_Z5loginv", "_Z4mainv"}, {"_Z9dashboardv", "_Z5loginv", "_Z4cardv"})
        body = text[len(make_startup_order.HEADER):].splitlines()
        self.assertEqual(body, [
            "*(.text._Z4mainv)",
            "*(.text._Z5loginv)",
            ". = ALIGN(0x10000);",
            # a function both starts ran stays with the sign-in page's, once
            "*(.text._Z4cardv)",
            "*(.text._Z9dashboardv)",
        ])

    def test_writes_no_alignment_without_a_signed_in_start(self):
        text = make_startup_order.order_script({"_Z5loginv"}, set())
        self.assertNotIn("ALIGN", text)
        self.assertTrue(text.endswith("*(.text._Z5loginv)\n"))


if __name__ == "__main__":
    unittest.main()
