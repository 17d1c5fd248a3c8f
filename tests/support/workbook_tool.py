#!/usr/bin/env python3
"""An independent reader and writer of Excel workbooks for the tests (openpyxl).

  workbook_tool.py read FILE         prints the first sheet as JSON: its name, the frozen cell,
                                     the header's boldness, and every cell's value and type
  workbook_tool.py write FILE JSON   writes a workbook whose first sheet holds the rows of JSON,
                                     a list of rows of values; a text beginning with "=" is a
                                     formula, numbers and booleans are written as such
  workbook_tool.py raw FILE JSON     writes a workbook by hand from JSON {"sheet": XML, "strings":
                                     XML or null}: the parts a tool other than a spreadsheet
                                     program may write (inline strings, cells without names)
"""
import json
import re
import sys
import zipfile

# Texts in a workbook escape the characters XML cannot hold as "_xHHHH_" (and such a sequence of
# their own as "_x005F_xHHHH_"); spreadsheet programs undo it. openpyxl undoes only the escaped
# "_" of shared strings: the escapes of control characters are undone here.
ESCAPED = re.compile(r"_x([0-9A-Fa-f]{4})_")
CONTROL = re.compile(r"_x(00[01][0-9A-Fa-f])_")


def unescaped(value):
    return CONTROL.sub(lambda match: chr(int(match.group(1), 16)), value) if isinstance(value, str) else value


def escaped(value):
    if not isinstance(value, str) or value.startswith("="):
        return value
    value = ESCAPED.sub(lambda match: "_x005F_" + match.group(0)[1:], value)
    return "".join("_x%04X_" % ord(c) if ord(c) < 0x20 and c not in "\t\n" else c for c in value)


def read(path):
    import openpyxl

    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    rows = []
    for row in sheet.iter_rows():
        rows.append([{"value": unescaped(cell.value), "type": cell.data_type, "format": cell.number_format}
                     for cell in row])
    widths = {key: dimension.width for key, dimension in sheet.column_dimensions.items()}
    print(json.dumps({
        "name": sheet.title,
        "frozen": sheet.freeze_panes,
        "headerBold": all(cell.font.bold for cell in sheet[1] if cell.value is not None),
        "widths": widths,
        "rows": rows,
    }, ensure_ascii=False))


def write(path, rows):
    import openpyxl

    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Typed"
    for row in rows:
        sheet.append([escaped(value) for value in row])
    book.save(path)


CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/data.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
</Types>"""

PACKAGE_RELATIONS = """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""

WORKBOOK = """<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Data" sheetId="1" r:id="rId7"/></sheets></workbook>"""

WORKBOOK_RELATIONS = """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/data.xml"/>
</Relationships>"""


def raw(path, parts):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("[Content_Types].xml", CONTENT_TYPES)
        archive.writestr("_rels/.rels", PACKAGE_RELATIONS)
        archive.writestr("xl/workbook.xml", WORKBOOK)
        archive.writestr("xl/_rels/workbook.xml.rels", WORKBOOK_RELATIONS)
        archive.writestr("xl/worksheets/data.xml", parts["sheet"])
        if parts.get("strings"):
            archive.writestr("xl/sharedStrings.xml", parts["strings"])


def main():
    command, path = sys.argv[1], sys.argv[2]
    if command == "read":
        read(path)
    elif command == "write":
        write(path, json.loads(sys.argv[3]))
    elif command == "raw":
        raw(path, json.loads(sys.argv[3]))
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
