#!/usr/bin/env python3
"""The folder graph of the include lines: fails, printing the cycle, when a folder includes itself back.

Every `#include "folder/..."` line of a source file outside tests/, bench/ and examples/ is an edge from the
folder of the file to the folder named; dialogs/ and platform/ count by subfolder. An include of a name that
is no folder of the tree (a generated form, a Qt header) is no edge.
"""
import os
import re
import sys

SKIPPED = {"tests", "bench", "examples"}
BY_SUBFOLDER = {"dialogs", "platform"}
SOURCES = (".h", ".hpp", ".cpp", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path, root):
    parts = path.split("/")
    if len(parts) < 2 or not os.path.isdir(os.path.join(root, parts[0])):
        return None
    if parts[0] in BY_SUBFOLDER and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def read_graph(root):
    """For each folder the folders it includes, with the first file and line that does."""
    edges = {}
    for top in sorted(os.listdir(root)):
        if top in SKIPPED or top.startswith(".") or top.startswith("build"):
            continue
        if not os.path.isdir(os.path.join(root, top)):
            continue
        for directory, subdirs, files in os.walk(os.path.join(root, top)):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                source = folder_of(path, root)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = folder_of(match.group(1), root)
                        if target and target != source:
                            where = f"{path}:{number}: {line.strip()}"
                            edges.setdefault(source, {}).setdefault(target, where)
    return edges


def find_cycle(edges):
    """One cycle as a list of folders (the first repeated at the end), or None."""
    state = {}  # 1 on the current path, 2 done
    path = []

    def visit(node):
        state[node] = 1
        path.append(node)
        for target in sorted(edges.get(node, {})):
            if state.get(target) == 1:
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target)
                if found:
                    return found
        path.pop()
        state[node] = 2
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    edges = read_graph(root)
    cycle = find_cycle(edges)
    if cycle is None:
        print(f"{len(edges)} folders include one way")
        return 0
    print("folder cycle: " + " -> ".join(cycle))
    for source, target in zip(cycle, cycle[1:]):
        print(f"  {source} -> {target}: {edges[source][target]}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
