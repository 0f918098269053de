#!/usr/bin/env python3
"""Lists the English texts of the catalogue that tell a desktop user to tap.

The program runs with a mouse: its texts say click. A text that speaks of a phone on purpose
(how to subscribe from an iPhone, say) is named in SPEAKS_OF_A_PHONE with why.
"""
import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generate_catalogue as catalogue  # noqa: E402

TOUCH = re.compile(r'\btap(s|ped|ping)?\b', re.IGNORECASE)
SPEAKS_OF_A_PHONE = {
    'cfAppleHowTo',  # the steps on an iPhone or a Mac for subscribing to the calendar feed
}


def touch_texts(groups):
    """(key, text) for every English text that says tap."""
    return [(message.key, message.texts[0]) for _, messages in groups for message in messages
            if TOUCH.search(message.texts[0]) and message.key not in SPEAKS_OF_A_PHONE]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('data', nargs='+', type=pathlib.Path)
    args = parser.parse_args(argv)
    found = touch_texts(catalogue.read_catalogue(sorted(args.data)))
    for key, text in found:
        print(f'{key}\t{text!r} says tap', file=sys.stderr)
    print(f'{len(found)} texts say tap')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
