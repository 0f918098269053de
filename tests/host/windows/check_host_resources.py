#!/usr/bin/python3
"""Reads the Windows program's resources as Windows would: the version strings, the manifest and
the icon group, and the icon file's sizes as icotool lists them.
Usage: check_host_resources.py <program.exe> <icon.ico> <version text>"""
import re
import subprocess
import sys

import pefile

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
RT_GROUP_ICON = 14
RT_MANIFEST = 24


def fail(message):
    print("FAILED:", message)
    sys.exit(1)


def resources_of(pe, kind):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == kind:
            return entry.directory.entries
    return []


def data_of(pe, entry):
    leaf = entry.directory.entries[0].data.struct
    return pe.get_data(leaf.OffsetToData, leaf.Size)


def main():
    program, icon, version = sys.argv[1:4]
    pe = pefile.PE(program)
    if pe.OPTIONAL_HEADER.Magic != 0x20B:
        fail("the program is not 64-bit")

    strings = {}
    for info in getattr(pe, "FileInfo", []):
        for block in info:
            for table in getattr(block, "StringTable", []):
                for key, value in table.entries.items():
                    strings[key.decode()] = value.decode()
                if table.LangID.lower() != b"040904e4":
                    fail("the strings are not of language 1033: %r" % table.LangID)
    wanted = {"FileDescription": "Torvanel", "ProductName": "Torvanel",
              "InternalName": "torvanel_app", "CompanyName": "Quillmere",
              "FileVersion": version, "ProductVersion": version}
    for key, value in wanted.items():
        if strings.get(key) != value:
            fail("version string %s is %r, not %r" % (key, strings.get(key), value))

    manifests = resources_of(pe, RT_MANIFEST)
    if [entry.id for entry in manifests] != [1]:
        fail("the manifest is not resource 1")
    manifest = data_of(pe, manifests[0]).decode()
    for needle in ('level="asInvoker"', 'uiAccess="false"', "PerMonitorV2",
                   "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"):
        if needle not in manifest:
            fail("the manifest lacks " + needle)

    groups = resources_of(pe, RT_GROUP_ICON)
    if [entry.id for entry in groups] != [101]:
        fail("the icon group is not 101")
    group = data_of(pe, groups[0])
    count = int.from_bytes(group[4:6], "little")
    sizes = []
    for i in range(count):
        entry = group[6 + 14 * i: 6 + 14 * (i + 1)]
        width = entry[0] or 256
        bits = int.from_bytes(entry[6:8], "little")
        if bits != 32:
            fail("icon %d px has %d bits a pixel" % (width, bits))
        sizes.append(width)
    if sorted(sizes) != ICON_SIZES:
        fail("the icon group holds %s" % sizes)

    listed = subprocess.run(["icotool", "-l", icon], capture_output=True, text=True, check=True)
    widths = sorted(int(w) for w in re.findall(r"--width=(\d+)", listed.stdout))
    depths = set(re.findall(r"--bit-depth=(\d+)", listed.stdout))
    if widths != ICON_SIZES or depths != {"32"}:
        fail("icotool lists %s" % listed.stdout)
    print("the program's resources hold")


main()
