"""What the scripts that write content share."""

import csv
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"


def write(table, columns, rows):
    """`columns` is "field:type:title" words, which become the three header rows."""
    fields, types, titles = zip(*(column.split(":") for column in columns.split()))
    with open(CONTENT / "GameConfig" / f"{table}.csv", "w", encoding="utf-8", newline="") as file:
        csv.writer(file, lineterminator="\n").writerows([titles, fields, types, *rows])


def numbered(rows):
    return [(number, *row) for number, row in enumerate(rows, 1)]
