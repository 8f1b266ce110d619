#!/usr/bin/env python3
"""Checks the three report files as a browser would read them.

Every file: starts with the byte-order mark FF FE, decodes as UTF-16LE, ends every line with CR LF, holds no
"file://file://", and parses with html5lib without errors beyond the missing document type line. The frameset
page: the frames "menu" and "doc" (the report page), and the text for browsers without frames in noframes. The
report page: every table is closed and each of its rows has the column count given (in table order), or
with --uniform-rows every row of a table fills as many columns as its other rows (cells that span rows
counted in the rows they cover), no anchor name is written twice, no script element, the given texts
appear as text, and each given heading is a whole line of some header cell. The navigation page:
one script; each entry of its linksource array is a file URL of the report page whose fragment names
exactly one anchor there, except the anchors given as unwritten (of chapters not written), each of which
some link must name; each given text appears in its text or in the text of its links.

Prints one line per fault and exits with 1 when there is any.
"""

import argparse
import json
import re
import sys
import urllib.parse
import xml.etree.ElementTree as ET

import html5lib

NS = "{http://www.w3.org/1999/xhtml}"
faults = []

# The one parse error that our pages give by design: no document type line.
EXPECTED_ERRORS = {
    "page": {"expected-doctype-but-got-start-tag"},
    "navigation": {"expected-doctype-but-got-start-tag"},
    "frameset": {"expected-doctype-but-got-start-tag"},
}


def fault(text):
    faults.append(text)


def read_page(path, kind):
    data = open(path, "rb").read()
    if not data.startswith(b"\xff\xfe"):
        fault(f"{path}: does not start with FF FE")
    try:
        text = data[2:].decode("utf-16-le")
    except UnicodeDecodeError as error:
        fault(f"{path}: not UTF-16LE: {error}")
        return "", None
    if re.search(r"(?<!\r)\n", text) or re.search(r"\r(?!\n)", text):
        fault(f"{path}: a line does not end with CR LF")
    if "file://file://" in text:
        fault(f"{path}: holds file://file://")
    parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder("etree"))
    tree = parser.parse(text)
    for _, code, _ in parser.errors:
        if code not in EXPECTED_ERRORS[kind]:
            fault(f"{path}: parse error {code}")
    return text, tree


def text_of(element):
    return "".join(element.itertext())


def columns_of(row):
    return sum(int(cell.get("colspan", "1")) for cell in row if cell.tag in (NS + "td", NS + "th"))


def span(cell, name):
    """A cell's colspan or rowspan; 0 and missing count as 1, as browsers take them."""
    try:
        return max(1, int(cell.get(name, "1").strip()))
    except ValueError:
        return 1


def row_widths(table):
    """The columns each row of the table fills, cells spanning rows from above included."""
    widths = []
    covered = {}  # column -> rows still covered by a cell from a row above
    for row in table.iter(NS + "tr"):
        taken = {column for column, rows in covered.items() if rows > 0}
        column = 0
        below = {}
        for cell in row:
            if cell.tag not in (NS + "td", NS + "th"):
                continue
            while column in taken:
                column += 1
            for c in range(column, column + span(cell, "colspan")):
                if span(cell, "rowspan") > 1:
                    below[c] = span(cell, "rowspan") - 1
            column += span(cell, "colspan")
        widths.append(max([column] + [c + 1 for c in taken]))
        covered = {c: r - 1 for c, r in covered.items() if r > 1}
        covered.update(below)
    return widths


def heading_lines(cell):
    """The lines of a header cell, split where it breaks the line, blanks around each taken off."""
    lines = [cell.text or ""]
    for child in cell:
        if child.tag == NS + "br":
            lines.append("")
        else:
            lines[-1] += text_of(child)
        lines[-1] += child.tail or ""
    return [" ".join(line.split()) for line in lines]


def check_page(path, columns, texts, uniform=False, headings=()):
    source, tree = read_page(path, "page")
    if tree is None:
        return set()
    opened, closed = source.count("<table"), source.count("</table>")
    if opened != closed:
        fault(f"{path}: {opened} tables opened, {closed} closed")
    tables = list(tree.iter(NS + "table"))
    if uniform:
        for index, table in enumerate(tables):
            widths = row_widths(table)
            if len(set(widths)) > 1:
                title = text_of(table)[:60].strip().replace("\r\n", " ")
                fault(f"{path}: table {index + 1} ({title!r}) has rows of {sorted(set(widths))} columns: {widths}")
    elif len(tables) != len(columns):
        fault(f"{path}: {len(tables)} tables, expected {len(columns)}")
    for index, (table, expected) in enumerate(zip(tables, columns)):
        for number, row in enumerate(table.iter(NS + "tr")):
            if columns_of(row) != expected:
                fault(f"{path}: table {index + 1} row {number + 1} has {columns_of(row)} columns, expected "
                      f"{expected}")
    names = [a.get("name") for a in tree.iter(NS + "a") if a.get("name") is not None]
    for name in sorted({n for n in names if names.count(n) > 1}):
        fault(f"{path}: anchor {name!r} written {names.count(name)} times")
    if list(tree.iter(NS + "script")):
        fault(f"{path}: holds a script element")
    body = text_of(tree)
    for text in texts:
        if text not in body:
            fault(f"{path}: text {text!r} not shown")
    shown = {line for cell in tree.iter(NS + "th") for line in heading_lines(cell)}
    for heading in headings:
        if heading not in shown:
            fault(f"{path}: no header cell has the line {heading!r}")
    return set(names)


def check_frameset(path, report_path):
    """The frameset page: the menu frame and the report frame, and the text for browsers without frames in
    its noframes element."""
    _, tree = read_page(path, "frameset")
    if tree is None:
        return
    frames = list(tree.iter(NS + "frame"))
    if [frame.get("name") for frame in frames] != ["menu", "doc"]:
        fault(f"{path}: frames {[frame.get('name') for frame in frames]}, expected ['menu', 'doc']")
    elif report_path and urllib.parse.unquote(urllib.parse.urlsplit(frames[1].get("src", "")).path) \
            != report_path:
        fault(f"{path}: the frame doc shows {frames[1].get('src')!r}, not the report page {report_path!r}")
    fallback = [text_of(element) for element in tree.iter(NS + "noframes")]
    if len(fallback) != 1 or "Your browser does not know 'frames'." not in fallback[0]:
        fault(f"{path}: no noframes element with the text for browsers without frames")


def script_array(script, name):
    """The string entries of one array of the navigation script, in index order."""
    entries = {}
    for index, literal in re.findall(name + r"\[(\d+)\] = (\".*?(?<!\\)\");", script):
        entries[int(index)] = json.loads(literal.replace("\\'", "'"))
    return [entries[i] for i in sorted(entries)]


def check_navigation(path, report_path, anchors, texts, unwritten):
    source, tree = read_page(path, "navigation")
    if tree is None:
        return
    scripts = list(tree.iter(NS + "script"))
    if len(scripts) != 1:
        fault(f"{path}: {len(scripts)} scripts, expected 1")
        return
    script = text_of(scripts[0])
    links = script_array(script, "linksource")
    labels = script_array(script, "textsource")
    if len(links) != len(labels):
        fault(f"{path}: {len(labels)} link texts for {len(links)} links")
    for link in links:
        url = urllib.parse.urlsplit(link)
        if url.scheme != "file" or urllib.parse.unquote(url.path) != report_path:
            fault(f"{path}: link {link!r} does not show the report page {report_path!r}")
        anchor = urllib.parse.unquote(url.fragment)
        if anchor not in anchors and anchor not in unwritten:
            fault(f"{path}: link {link!r} hits no anchor")
    linked = {urllib.parse.unquote(urllib.parse.urlsplit(link).fragment) for link in links}
    for anchor in unwritten:
        if anchor not in linked:
            fault(f"{path}: no link names the anchor {anchor!r}")
    shown = text_of(tree) + "".join(text_of(html5lib.parseFragment(label, treebuilder="etree")) for label in labels)
    for text in texts:
        if text not in shown:
            fault(f"{path}: text {text!r} not shown")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--columns", default="", help="column count of each table, comma-separated")
    parser.add_argument("--uniform-rows", action="store_true",
                        help="instead of --columns: every row of a table as wide as its others")
    parser.add_argument("--frameset")
    parser.add_argument("--navigation")
    parser.add_argument("--report-path", help="the report page's path as the links must name it")
    parser.add_argument("--text", action="append", default=[], help="a text the pages must show")
    parser.add_argument("--heading", action="append", default=[],
                        help="a line that some header cell of the report page holds whole")
    parser.add_argument("--menu-text", action="append", default=[], help="a text the navigation page must show")
    parser.add_argument("--unwritten", action="append", default=[],
                        help="an anchor of a chapter not written, which a link names")
    args = parser.parse_args()
    anchors = check_page(args.page, [int(n) for n in args.columns.split(",") if n], args.text, args.uniform_rows,
                         args.heading)
    if args.frameset:
        check_frameset(args.frameset, args.report_path)
    if args.navigation:
        check_navigation(args.navigation, args.report_path, anchors, args.menu_text, args.unwritten)
    for text in faults:
        print(text)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
