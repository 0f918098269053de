"""Compiles every source that only a Windows build compiles, with MinGW against the Qt headers.

There is no Qt for MinGW here, so nothing links: each source is parsed and checked
(`-fsyntax-only`) with the flags its own target gives it in the Linux build's compile commands,
as a Windows build would see it (the compiler defines `_WIN32`, so Qt defines `Q_OS_WIN`).
Without this, code under `Q_OS_WIN` and in `windows/` folders would be compiled nowhere.

A source counts when it lies in a `windows/` folder or holds a `Q_OS_WIN` or `_WIN32` branch. A
source of no target of its own here (a `windows/` source the Linux build leaves out) takes the
flags of the sources of the folder above its `windows/` folder: the target that holds it on
Windows. Header-only and C libraries that the Linux compiler finds in /usr/include are offered
to MinGW one by one, never the whole folder, whose C library headers are Linux's.

Usage: windows_sources.py BUILD_DIR [--list]. Exits 1 when any source does not compile.
"""

import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COMPILER = "x86_64-w64-mingw32-g++-posix"
FOLDERS = ("src", "platform")
BRANCH = re.compile(r"^\s*#\s*(if|ifdef|elif)\b.*\b(Q_OS_WIN|_WIN32)\b", re.MULTILINE)
# Libraries the Linux compiler finds in /usr/include without a flag.
SHARED_HEADERS = ("nlohmann", "sodium", "sodium.h", "sqlite3.h", "qrencode.h", "unicode",
                  "fontconfig", "zlib.h", "zconf.h")
# What Qt's own CMake gives every Windows target.
WINDOWS_DEFINES = ["-DUNICODE", "-D_UNICODE", "-DWIN32", "-DMINGW_HAS_SECURE_API=1"]


def windows_sources():
    found = []
    for folder in FOLDERS:
        for directory, _, files in os.walk(os.path.join(ROOT, folder)):
            in_windows_folder = "windows" in os.path.relpath(directory, ROOT).split(os.sep)
            for name in files:
                if not name.endswith(".cpp"):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8") as source:
                    if in_windows_folder or BRANCH.search(source.read()):
                        found.append(path)
    return sorted(found)


def unity_members(unity_file):
    """The sources a unity batch includes, by their full paths."""
    try:
        with open(unity_file, encoding="utf-8") as batch:
            return re.findall(r'#include\s+"([^"]+\.cpp)"', batch.read())
    except OSError:
        return []


def source_root(build_dir):
    """The tree the build folder was configured from."""
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return os.path.realpath(line.split("=", 1)[1].strip())
    return ROOT


def flags_by_source(build_dir):
    """Each source's flags, by its path within the tree the build was configured from."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as commands:
        entries = json.load(commands)
    root = source_root(build_dir)
    flags = {}
    for entry in entries:
        words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        kept = windows_flags(words, root, os.path.realpath(build_dir))
        for member in [entry["file"], *unity_members(entry["file"])]:
            flags.setdefault(os.path.relpath(os.path.realpath(member), root), kept)
    return flags


def windows_flags(words, root, build_dir):
    """The definitions, include folders and language level of a Linux command, for MinGW; the
    source folders of the configured tree point into this one."""

    def here(folder):
        folder = folder.replace("mkspecs/linux-g++", "mkspecs/win32-g++")
        inside = os.path.relpath(folder, root)
        generated = not os.path.relpath(folder, build_dir).startswith("..")
        return folder if generated or inside.startswith("..") else os.path.join(ROOT, inside)

    kept = []
    i = 1
    while i < len(words):
        word = words[i]
        if word in ("-isystem", "-I") and i + 1 < len(words):
            kept += [word, here(words[i + 1])]
            i += 2
            continue
        if word == "-D" and i + 1 < len(words):
            kept += [word, words[i + 1]]
            i += 2
            continue
        if word.startswith("-I"):
            kept.append("-I" + here(word[2:]))
        elif word.startswith(("-D", "-std=")):
            kept.append(word)
        i += 1
    return kept


def nearest_flags(name, flags):
    folder = os.path.dirname(name)
    if os.path.basename(folder) == "windows":
        folder = os.path.dirname(folder)
    while folder:
        siblings = sorted(path for path in flags if os.path.dirname(path) == folder)
        if siblings:
            return flags[siblings[0]]
        folder = os.path.dirname(folder)
    return None


def shared_headers(build_dir):
    """A folder in the build folder holding links to the libraries of SHARED_HEADERS."""
    folder = os.path.join(build_dir, "windows-sources-include")
    os.makedirs(folder, exist_ok=True)
    for name in SHARED_HEADERS:
        target, link = os.path.join("/usr/include", name), os.path.join(folder, name)
        if os.path.exists(target) and not os.path.lexists(link):
            os.symlink(target, link)
    return folder


def main(arguments):
    if not arguments:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    build_dir = os.path.abspath(arguments[0])
    sources = windows_sources()
    if "--list" in arguments:
        print("\n".join(os.path.relpath(path, ROOT) for path in sources))
        return 0
    flags = flags_by_source(build_dir)
    shared = shared_headers(build_dir)
    failed = 0
    for source in sources:
        name = os.path.relpath(source, ROOT)
        own = flags.get(name) or nearest_flags(name, flags)
        if own is None:
            print(f"windows-sources: {name}: no target gives it flags", file=sys.stderr)
            failed += 1
            continue
        command = [COMPILER, "-fsyntax-only", "-Wall", "-Wextra", *WINDOWS_DEFINES, *own,
                   "-idirafter", shared, source]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        if result.returncode != 0:
            failed += 1
            print(f"windows-sources: {name} does not compile for Windows:", file=sys.stderr)
            sys.stderr.write(result.stderr)
        else:
            print(f"windows-sources: {name}")
    print(f"windows-sources: {len(sources) - failed} of {len(sources)} compile")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
