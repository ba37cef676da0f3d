"""The edits that a sweep plays: every slip of every cell, the list of sound values, or a fixed sample of either."""

import hashlib
import sys
from pathlib import Path

from sweeping.reach import ROWS, reached
from sweeping.slips import edits_of
from sweeping.table import Table
from sweeping.tours import CLAIM_TOURS, SOUND, SOUND_TOURS, START, TABLES, TOURS


class Edit:
    """One cell changed, the tours that it is played on, and what it needs: "either" a refusal or a clean play (a slip),
    "plays" (a sound value), "refused" (a value that breaks play), or "holds" (refused, or no balance lowered)."""

    def __init__(self, table, line, row, column, name, value, tours, need="either"):
        self.table, self.line, self.row, self.column, self.name, self.value = table, line, row, column, name, value
        self.tours, self.need = tours, need
        at = f"{table.name}:{row}:{table.columns[column]}"
        self.id = f"{at}:{name}" if need == "either" else f"{at}={value}"

    def write(self, overlay):
        folder = Path(overlay) / "GameConfig"
        folder.mkdir(parents=True, exist_ok=True)
        with open(folder / f"{self.table.name}.csv", "w", encoding="utf-8", newline="") as file:
            file.write(self.table.with_cell(self.line, self.column, self.value))


def all_edits(names, declared):
    """Every edit of every cell of every row, with the slips that the declarations of its column call for. A row that
    the tours reach is played on both of them; any other row only as far as the first frame, which is as far as the
    game reads it before a fight or a panel needs it."""
    tables = {path.stem: Table(path) for path in sorted(TABLES.glob("*.csv"))}
    fought = reached(tables)
    edits = []
    for name, table in tables.items():
        if names and name not in names:
            continue
        wanted = ROWS.get(name, [])
        for index, (line, row, found) in enumerate(table.rows()):
            on_tours = index == 0 or wanted == "*" or row in wanted or row in fought.get(name, ())
            tours = TOURS if on_tours else {"start": START}
            for column, kind in enumerate(table.types):
                cell = found[column][0] if column < len(found) else ""
                own = [d for d in declared if d.covers(name, row, table.columns[column])]
                for edit, value in edits_of(name, kind, cell, own):
                    edits.append(Edit(table, line, row, column, edit, value, tours))
    return edits


def sound_edits():
    """The edits of the list of sound values and of those that break play (see the head of sound.txt)."""
    tables, edits = {}, []
    for number, text in enumerate(SOUND.read_text(encoding="utf-8").splitlines(), 1):
        entry = text.split("#", 1)[0].split()
        if not entry:
            continue
        place = f"{SOUND.name}:{number}"
        need = entry[1] if len(entry) > 1 else "plays"
        if len(entry) > 2 or need not in ("refused", "holds") and len(entry) > 1 or "=" not in entry[0]:
            sys.exit(f"{place}: expected TABLE:ROW:COLUMN=VALUE and maybe refused or holds, not {text.strip()!r}")
        where, value = entry[0].split("=", 1)
        name, row, column = (where.split(":") + ["", ""])[:3]
        if name not in tables:
            if not (TABLES / f"{name}.csv").is_file():
                sys.exit(f"{place}: there is no table {name}")
            tables[name] = Table(TABLES / f"{name}.csv")
        table = tables[name]
        lines = [line for line, id, _ in table.rows() if id == row]
        if not lines or column not in table.columns:
            sys.exit(f"{place}: {name} has no row {row} with a column {column}")
        tours = dict(SOUND_TOURS, **CLAIM_TOURS) if need == "holds" else SOUND_TOURS
        edits.append(Edit(table, lines[0], row, table.columns.index(column), need, value, tours, need))
    return edits


def sample(edits, count):
    """A fixed choice spread over the tables: each table's edits in a stable shuffled order, taken in turn."""
    by_table = {}
    for edit in edits:
        by_table.setdefault(edit.table.name, []).append(edit)
    queues = [sorted(group, key=lambda e: hashlib.sha1(e.id.encode()).hexdigest()) for _, group in sorted(by_table.items())]
    chosen = []
    while len(chosen) < count and any(queues):
        for queue in queues:
            if queue and len(chosen) < count:
                chosen.append(queue.pop(0))
    return chosen
