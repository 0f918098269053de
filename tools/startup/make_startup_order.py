#!/usr/bin/env python3
"""Writes the linker script that lays out side by side the functions the application runs until
its sign-in page takes keys (src/host/startup_order.ld).

The application's functions are compiled each in a section of its own. Spread over the program's
tens of megabytes of code, the few thousand that run at start touch a page here and a page there,
and the kernel maps each such page with its neighbours: most of the program's code becomes
resident for nothing. Placed together, they fill a megabyte or two.

The functions are found by running the program under callgrind, in an empty home (nobody signed
in), through its first frame to its sign-in page, until a key typed into the e-mail field has
arrived. Run it from the build folder's parent after building the program (Release):

    tools/startup/make_startup_order.py build-release/src/host/torvanel_app

A function renamed since the list was made simply stays where the linker puts it.
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "..", "..", "src", "host", "startup_order.ld")
# A function's own name: linker script patterns take nothing else (no clone of a local label).
# Clang names a lambda of a function's own unit "$_N", which a pattern takes as it is.
NAME = re.compile(r"^_Z[A-Za-z0-9_.$]*$")
# ob=(3) /path, ob=(3), fn=(12) name, fn=(12): callgrind names each file and function once.
ENTRY = re.compile(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$")
# A complete constructor or destructor (C1, D1) is the base one's code (C2, D2) under a second
# name, in the section named after the base one.
COMPLETE_OBJECT = re.compile(r"([CD])1([EI])")

HEADER = """\
/* The functions the application runs until its sign-in page takes keys, which the program's
   linker script places side by side at the head of its code (src/host/startup_order.cmake).
   Written by tools/startup/make_startup_order.py. */
"""


def run_to_sign_in(program, profile, home):
    environment = dict(os.environ, TORVANEL_QUIT_AFTER_FIRST_FRAME="1",
                       TORVANEL_TYPE_INTO="loginEmail")
    environment.setdefault("QT_QPA_PLATFORM", "offscreen")
    for folder in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        environment[folder] = os.path.join(home, folder)
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no",
                    "--callgrind-out-file=" + profile, program],
                   env=environment, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def functions_of(profile, program):
    """The names of the functions of `program` that ran."""
    names = {"ob": {}, "fn": {}}
    owner = None
    found = set()
    target = os.path.realpath(program)
    with open(profile, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            entry = ENTRY.match(line.rstrip("\n"))
            if not entry:
                continue
            kind, key, name = entry.groups()
            # A name is written once, at its first use, which may be that of a callee.
            table = names[kind.lstrip("c")]
            if name is not None:
                table[key] = name
            name = table.get(key, "")
            # Each function that ran has a block of its own, under its file.
            if kind == "ob":
                owner = os.path.realpath(name) if name else None
            elif kind == "fn" and owner == target and NAME.match(name):
                found.add(name)
                found.add(COMPLETE_OBJECT.sub(r"\g<1>2\2", name, count=1))
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        profile = os.path.join(folder, "callgrind.out")
        run_to_sign_in(program, profile, folder)
        functions = functions_of(profile, program)
    with open(OUTPUT, "w", encoding="utf-8") as script:
        script.write(HEADER)
        for name in sorted(functions):
            script.write("*(.text.%s)\n" % name)
    print("%d functions written to %s" % (len(functions), os.path.normpath(OUTPUT)))


if __name__ == "__main__":
    main()
