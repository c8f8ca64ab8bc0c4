#!/usr/bin/env python3
"""Writes the xlsx fuzz target's seeds: each CSV worksheet given as the four
workbook parts the target zips (workbook, relationships, shared strings, sheet),
separated by lines "--part--". Usage: fuzz_xlsx_seeds.py SHEET.csv... OUT_DIR"""
import csv
import os
import sys
from xml.sax.saxutils import escape


def column(n):
    letters = ""
    n += 1
    while n:
        n, r = divmod(n - 1, 26)
        letters = chr(65 + r) + letters
    return letters


def parts(rows, name):
    strings, index, cells = [], {}, []
    for r, row in enumerate(rows, start=1):
        out = []
        for c, text in enumerate(row):
            if text == "":
                continue
            ref = f"{column(c)}{r}"
            try:
                float(text)
                out.append(f'<c r="{ref}"><v>{text}</v></c>')
            except ValueError:
                if text not in index:
                    index[text] = len(strings)
                    strings.append(text)
                out.append(f'<c r="{ref}" t="s"><v>{index[text]}</v></c>')
        cells.append(f'<row r="{r}">{"".join(out)}</row>')
    workbook = ('<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>'
                f'<sheet name="{escape(name)}" sheetId="1" r:id="rId1"/></sheets></workbook>')
    rels = '<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>'
    shared = "<sst>" + "".join(f"<si><t>{escape(s)}</t></si>" for s in strings) + "</sst>"
    sheet = "<worksheet><sheetData>" + "".join(cells) + "</sheetData></worksheet>"
    return "\n--part--\n".join([workbook, rels, shared, sheet])


def main():
    *sheets, out = sys.argv[1:]
    for path in sheets:
        name = os.path.splitext(os.path.basename(path))[0]
        with open(path, newline="", encoding="utf-8-sig") as f:
            rows = list(csv.reader(f))
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(parts(rows, name))


if __name__ == "__main__":
    main()
