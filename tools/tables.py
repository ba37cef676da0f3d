"""What the scripts that write content share."""

import csv
import io
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"


def table_file(table):
    return CONTENT / "GameConfig" / f"{table}.csv"


def table_text(columns, rows):
    """`columns` is "field:type:title" words, which become the three header rows."""
    fields, types, titles = zip(*(column.split(":") for column in columns.split()))
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([titles, fields, types, *rows])
    return text.getvalue()


def write(table, columns, rows):
    write_all({table_file(table): table_text(columns, rows)})


def write_all(files):
    """Writes each text, by path, to a draft beside its file, and renames the drafts into place only once all are
    written: a failure on the way leaves every file as it was."""
    drafts = []
    try:
        for path, text in files.items():
            drafts.append((path.with_name(f".{path.name}.draft"), path))
            drafts[-1][0].write_text(text, encoding="utf-8", newline="")
    except BaseException:
        for draft, _ in drafts:
            draft.unlink(missing_ok=True)
        raise
    for draft, path in drafts:
        draft.replace(path)


def numbered(rows):
    return [(number, *row) for number, row in enumerate(rows, 1)]
