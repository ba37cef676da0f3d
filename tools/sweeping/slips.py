"""The slips that a designer makes in a cell, by the cell's type."""

HUGE = "999999999"
WORD = "z"
INT_MOST = 2**31 - 1


def number(value):
    """A float's shortest text, and a whole one without its point."""
    return str(int(value)) if value == int(value) else repr(value)


def slips_of(kind, cell, truncated):
    """(name, new cell) of the slips that a number makes, for a cell of that kind (int or float) holding `cell`."""
    wanted = [("negative", "-1"), ("zero", "0"), ("huge", HUGE), ("int-most", str(INT_MOST)),
              ("int-beyond", str(INT_MOST + 1))]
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


def edits_of(table, kind, cell):
    """(name, new cell) of the edits of a cell of that type in that table."""
    wanted = [("empty", ""), ("word", WORD)]
    if kind in ("int", "float"):
        # The general settings are floats on disk, and most of their readers truncate them to whole numbers.
        wanted += slips_of(kind, cell, truncated=table == "CfgCommon")
    elif kind != "string":  # a list, maybe nested: its first element
        cut = min([cell.find(s) for s in "|&_" if s in cell] or [len(cell)])
        first, rest = cell[:cut], cell[cut:]
        wanted += [(f"first-{name}" if rest else name, value + rest)
                   for name, value in slips_of(kind.rstrip("[]"), first, truncated=False)]
    seen, unique = {cell}, []
    for name, value in wanted:
        if value not in seen:
            seen.add(value)
            unique.append((name, value))
    return unique
