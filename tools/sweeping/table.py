"""A shipped table as it is on disk, so that one cell can be replaced and the rest left byte for byte."""

FIRST_DATA_ROW = 3  # 0-based: a comment, the names, the types, then the data


class Table:
    """A table's lines as they are on disk, with the span of each cell, so that one cell can be replaced alone."""

    def __init__(self, path):
        self.name = path.stem
        self.text = path.read_bytes().decode("utf-8")
        self.lines = self.text.splitlines(keepends=True)
        self.columns = [cell for cell, _ in cells(self.lines[1])]
        self.types = [cell for cell, _ in cells(self.lines[2])]

    def rows(self):
        """(line index, row id, cells) of each data row."""
        for index in range(FIRST_DATA_ROW, len(self.lines)):
            found = cells(self.lines[index])
            if found and self.lines[index].strip():
                yield index, found[0][0], found

    def with_cell(self, line, column, value):
        start, end = cells(self.lines[line])[column][1]
        edited = self.lines[line][:start] + quoted(value) + self.lines[line][end:]
        return "".join(self.lines[:line] + [edited] + self.lines[line + 1 :])


def cells(line):
    """The cells of a CSV line with their spans in it, a quoted cell's span taking its quotes."""
    body = line.rstrip("\r\n")
    found, start, position = [], 0, 0
    while True:
        if position < len(body) and body[position] == '"':
            position += 1
            value = []
            while position < len(body):
                if body[position] == '"':
                    if body[position + 1 : position + 2] == '"':
                        value.append('"')
                        position += 2
                        continue
                    position += 1
                    break
                value.append(body[position])
                position += 1
            end = body.find(",", position)
            end = len(body) if end < 0 else end
            found.append(("".join(value), (start, end)))
        else:
            end = body.find(",", position)
            end = len(body) if end < 0 else end
            found.append((body[start:end], (start, end)))
        if end >= len(body):
            return found
        start = position = end + 1


def quoted(value):
    return '"' + value.replace('"', '""') + '"' if any(c in value for c in ',"\n') else value
