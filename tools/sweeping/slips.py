"""The slips that a designer makes in a cell, by how the game reads the cell's column and by its bound.

The readings and the bounds are the declarations of the columns, which `checker --columns` prints, one line each."""

import math
import subprocess
import sys

HUGE = "999999999"
WORD = "z"
INT_MOST = 2**31 - 1



class Declaration:
    """One column, or one reading of a general setting: how the game reads it and the bound that it must keep."""

    def __init__(self, line):
        table, row, column, reading, bound, _why = [cell.strip() for cell in line.strip().strip("|").split("|")][:6]
        self.table, self.row, self.column, self.reading = table, row, column, reading
        low, high = bound[1:-1].split(", ")
        self.least, self.most = to_number(low), to_number(high)
        self.strict_least, self.strict_most = bound[0] == "(", bound[-1] == ")"

    def covers(self, table, row, column):
        return self.table == table and self.column == column and self.row in ("all", row)

    def edges(self):
        """(name, value) of the bound's ends, and of the first value beyond an end that the bound holds (a step of 1 for
        a whole number, 0.1 for a float): the end must play and the value beyond must be refused, or the bound is
        wrong."""
        step = 1 if self.reading.endswith("whole") or self.reading == "truncated" else 0.1
        found = []
        for end, strict, outward, name in ((self.least, self.strict_least, -1, "least"),
                                           (self.most, self.strict_most, 1, "most")):
            if math.isinf(end) or abs(end) >= INT_MOST:
                continue  # the type's own limit, which the int slips try
            found.append((name, number(end)))
            if not strict:
                found.append((f"beyond-{name}", number(end + outward * step)))
        return found


def to_number(text):
    return {"∞": math.inf, "-∞": -math.inf}.get(text) or float(text)


def declarations(binary_folder):
    """Every declaration, from the checker next to the playtest that the sweep plays."""
    checker = binary_folder / "checker"
    if not checker.is_file():
        sys.exit(f"there is no {checker}, whose --columns gives the readings and bounds of the columns")
    out = subprocess.run([str(checker), "--columns"], check=True, capture_output=True, text=True).stdout
    return [Declaration(line) for line in out.splitlines() if line.startswith("| Cfg")]


def number(value):
    """A float's shortest text, and a whole one without its point."""
    return str(int(value)) if value == int(value) else repr(round(value, 6))


def slips_of(kind, cell, truncated, declared=()):
    """(name, new cell) of the slips that a number makes, for a cell of that kind (int or float) holding `cell`, whose
    column's declarations are `declared`."""
    wanted = [("negative", "-1"), ("zero", "0"), ("huge", HUGE), ("int-most", str(INT_MOST)),
              ("int-beyond", str(INT_MOST + 1))]
    for declaration in declared:
        wanted += declaration.edges()
    try:
        shipped = float(cell)
    except ValueError:
        return wanted
    wanted += [("thousandfold", number(shipped * 1000)), ("hundred-thousandfold", number(shipped * 100000))]
    if kind == "int" or truncated:
        wanted.append(("fraction", number(shipped + 0.5)))
    if truncated:
        wanted.append(("half", "0.5"))  # the fraction that a truncation makes 0
    return wanted


def edits_of(table, kind, cell, declared=()):
    """(name, new cell) of the edits of a cell of that type, whose column's declarations are `declared`."""
    wanted = [("empty", ""), ("word", WORD)]
    truncated = any(d.reading == "truncated" for d in declared)
    if kind in ("int", "float"):
        wanted += slips_of(kind, cell, truncated, declared)
    elif kind != "string":  # a list, maybe nested: its first element
        cut = min([cell.find(s) for s in "|&_" if s in cell] or [len(cell)])
        first, rest = cell[:cut], cell[cut:]
        wanted += [(f"first-{name}" if rest else name, value + rest)
                   for name, value in slips_of(kind.rstrip("[]"), first, truncated=False, declared=declared)]
    seen, unique = {cell}, []
    for name, value in wanted:
        if value not in seen:
            seen.add(value)
            unique.append((name, value))
    return unique
