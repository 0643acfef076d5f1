#!/usr/bin/env python3
"""Fails when a source of a library includes a header of a folder above its own.

The library's README.md lists its folders in one sentence that starts with "Folders from the
bottom up:", each name in backticks (the sentence may wrap). A source may include headers of its own
folder and of the folders listed below it, and the headers at the library's top level; the
tests/ folder may include anything. A folder the line does not list, and a listed folder that
does not exist, are errors as well, so the order stays the one the folders have.

Usage: check-folder-order.py <library folder>
"""
import pathlib
import re
import sys

ORDER_SENTENCE = "Folders from the bottom up:"
# An include line of a source, and a Designer file's custom widget header.
INCLUDE = re.compile(r'^\s*(?:#\s*include\s*"([^"]+)"|<header>([^<]+)</header>)')
SOURCE_ENDINGS = (".h", ".cpp", ".ui")


def folder_order(library):
    """The folders of the README's order sentence, bottom first; None when there is none."""
    text = " ".join((library / "README.md").read_text(encoding="utf-8").split())
    start = text.find(ORDER_SENTENCE)
    if start < 0:
        return None
    sentence = text[start + len(ORDER_SENTENCE):].split(". ", 1)[0]
    return re.findall(r"`([^`/]+)/?`", sentence)


def upward_includes(library, order):
    """Yields a message for each include of a source that points up, or into an unlisted folder."""
    rank = {folder: number for number, folder in enumerate(order)}
    prefix = library.name + "/"
    for folder in order:
        if not (library / folder).is_dir():
            yield f"{library / 'README.md'}: the order names {folder}/, which does not exist"
    for path in sorted(library.rglob("*")):
        relative = path.relative_to(library)
        if path.suffix not in SOURCE_ENDINGS or len(relative.parts) < 2:
            continue
        own = relative.parts[0]
        if own == "tests":
            continue
        if own not in rank:
            yield f"{path}: folder {own}/ is not in the order of {library / 'README.md'}"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            header = match and (match.group(1) or match.group(2))
            if not header or not header.startswith(prefix):
                continue
            parts = header[len(prefix):].split("/")
            if len(parts) < 2:
                continue  # a header at the library's top level
            target = parts[0]
            if target not in rank:
                yield f"{path}:{number}: includes {header}, folder {target}/ is not in the order"
            elif rank[target] > rank[own]:
                yield f"{path}:{number}: {own}/ includes {header}, which stands above it"


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    library = pathlib.Path(sys.argv[1])
    order = folder_order(library)
    if not order:
        print(f'{library / "README.md"}: no sentence "{ORDER_SENTENCE} `a/`, `b/`, ..."')
        return 1
    faults = list(upward_includes(library, order))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
