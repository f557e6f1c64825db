"""The texts and figures the walks check the program against, looked up by their keys in
tests/facts/facts.tsv, the table the C++ suites read too."""

import os

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts", "facts.tsv")


def _read(path):
    table = {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            key, tab, text = line.partition("\t")
            if not key or not tab or key in table:
                raise ValueError(f"{path}:{number}: " + ("a key given before" if key in table else "no key and tab"))
            table[key] = text
    return table


_FACTS = _read(TABLE)


def fact(key):
    """The fact of this key; KeyError names a key the table does not have."""
    if key not in _FACTS:
        raise KeyError(f"no fact {key} in {TABLE}")
    return _FACTS[key]


def facts(key):
    """The list KEY.1, KEY.2, ... up to the first number the table does not have."""
    found = []
    while f"{key}.{len(found) + 1}" in _FACTS:
        found.append(_FACTS[f"{key}.{len(found) + 1}"])
    return found
