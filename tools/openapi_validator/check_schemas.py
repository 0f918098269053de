"""Checks every schema an API description holds (bodies, replies, parameters, components)
against the JSON Schema dialect OpenAPI 3.1 uses, draft 2020-12: prints each one that is no
valid schema, with where it is, and exits 1 when any is not.
Usage: python3 check_schemas.py <description.json>"""

import json
import sys

from jsonschema import Draft202012Validator
from jsonschema.exceptions import SchemaError


def schemas(node, where):
    """Every Schema Object under `node`, with the path to it."""
    if isinstance(node, dict):
        for key, value in node.items():
            inner = where + "/" + str(key)
            if key == "schema" and isinstance(value, (dict, bool)):
                yield inner, value
            elif key == "schemas" and where.endswith("/components") and isinstance(value, dict):
                for name, schema in value.items():
                    yield inner + "/" + name, schema
            else:
                yield from schemas(value, inner)
    elif isinstance(node, list):
        for index, value in enumerate(node):
            yield from schemas(value, where + "/" + str(index))


def main(path):
    with open(path, encoding="utf-8") as file:
        description = json.load(file)
    faults = 0
    count = 0
    for where, schema in schemas(description, "#"):
        count += 1
        try:
            Draft202012Validator.check_schema(schema)
        except SchemaError as error:
            faults += 1
            print("%s: %s" % (where, error.message))
    print("%d schemas, %d not valid" % (count, faults))
    return 1 if faults or not count else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
