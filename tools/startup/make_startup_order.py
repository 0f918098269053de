#!/usr/bin/env python3
"""Writes the linker script that lays out side by side the functions the application runs until
its sign-in page takes keys, then those a signed-in start runs until its dashboard shows the
shop's figures (src/host/startup_order.ld).

The application's functions are compiled each in a section of its own. Spread over the program's
tens of megabytes of code, the few thousand that run at start touch a page here and a page there,
and the kernel maps each such page with its neighbours: most of the program's code becomes
resident for nothing. Placed together, they fill a megabyte or two.

The functions are found by running the program under callgrind, in an empty home (nobody signed
in), through its first frame to its sign-in page, until a key typed into the e-mail field has
arrived. Given the start-up bench too, it then follows a signed-in start, in a home holding the
owner's session of a shop the bench serves from the backend stand-in, until the dashboard's figure
of active projects shows; the functions only that start runs come after the sign-in page's, so
that neither start maps the other's. Run it from the build folder's parent after building the
program and the bench (Release, -DTORVANEL_BENCH=ON):

    tools/startup/make_startup_order.py build-release/src/host/torvanel_app \
        build-release/bench/startup/startup_bench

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
/* The functions the application runs until its sign-in page takes keys, then those a signed-in
   start runs until its dashboard shows, which the program's linker script places side by side
   at the head of its code (src/host/startup_order.cmake).
   Written by tools/startup/make_startup_order.py. */
"""
# The dashboard's figure of active projects once the bench's shop has answered.
DASHBOARD_SHOWN = "kpiFigureValue=12"
# How much code around a faulted page the kernel maps at once (Linux's fault_around_bytes).
FAULT_AROUND = 0x10000


def run_profiled(program, profile, home, moment):
    """Runs `program` under callgrind in `home`'s folders until `moment` (the watch's variable)."""
    environment = dict(os.environ, TORVANEL_QUIT_AFTER_FIRST_FRAME="1", **moment)
    environment.setdefault("QT_QPA_PLATFORM", "offscreen")
    for folder in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        environment[folder] = os.path.join(home, folder)
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no",
                    "--callgrind-out-file=" + profile, program],
                   env=environment, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def run_signed_in(program, bench, profile, home):
    """Runs `program` under callgrind signed in to the bench's shop until its dashboard shows."""
    with subprocess.Popen([bench, "--signed-in-home", home], stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE, text=True) as shop:
        try:
            if shop.stdout.readline().strip() != "ready":
                sys.exit("the start-up bench did not serve a signed-in home")
            run_profiled(program, profile, home, {"TORVANEL_AWAIT_LABEL": DASHBOARD_SHOWN})
        finally:
            shop.stdin.close()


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


def order_script(sign_in, signed_in):
    """The script's text: the sign-in page's functions, then those only the signed-in start ran."""
    lines = [HEADER]
    lines += ["*(.text.%s)\n" % name for name in sorted(sign_in)]
    later = sorted(set(signed_in) - set(sign_in))
    if later:
        # The kernel maps a faulted page of code with its neighbours in the same aligned window:
        # the signed-in start's code begins in a window of its own.
        lines.append(". = ALIGN(%#x);\n" % FAULT_AROUND)
    lines += ["*(.text.%s)\n" % name for name in later]
    return "".join(lines)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        profile = os.path.join(folder, "sign-in.out")
        run_profiled(program, profile, os.path.join(folder, "sign-in"),
                     {"TORVANEL_TYPE_INTO": "loginEmail"})
        sign_in = functions_of(profile, program)
        signed_in = set()
        if len(sys.argv) == 3:
            profile = os.path.join(folder, "signed-in.out")
            run_signed_in(program, sys.argv[2], profile, os.path.join(folder, "signed-in"))
            signed_in = functions_of(profile, program) - sign_in
    with open(OUTPUT, "w", encoding="utf-8") as script:
        script.write(order_script(sign_in, signed_in))
    print("%d functions to the sign-in page and %d more to the dashboard written to %s"
          % (len(sign_in), len(signed_in), os.path.normpath(OUTPUT)))


if __name__ == "__main__":
    main()
