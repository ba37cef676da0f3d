"""One edit played on its tours, and what each play's outcome means against what the edit needs."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
from pathlib import Path

from sweeping.tours import CLAIM_TOURS


def play(binary, overlay, tour, wall):
    command = [str(binary), "--content", str(overlay), str(tour)]
    with tempfile.TemporaryDirectory(prefix="sweep-run-") as cwd:
        process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   start_new_session=True)
        try:
            out, err = process.communicate(timeout=wall)
            status = process.returncode
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            out, err = process.communicate()
            status = None
    return status, out.decode("utf-8", "replace"), err.decode("utf-8", "replace")


def names_table(line):
    return "GameConfig/" in line and ".csv" in line


def classify(status, err):
    lines = err.splitlines()
    if status is None:
        return "hang"
    if status < 0:
        return "crash"
    if status == 0:
        return "clean" if not err else "warning"
    if any(w in err for w in ("runtime error:", "AddressSanitizer", "LeakSanitizer")):
        return "sanitizer"
    if any(w in err for w in ("basic_string", "std::", "out_of_range", "invalid_argument", "exception")):
        return "exception"
    if status == 2:
        if len(lines) == 1 and names_table(lines[0]):
            return "refused"
        return "no-table" if len(lines) == 1 else "other"
    if status == 1:
        if len(lines) == 1 and names_table(lines[0]):
            return "status-1-fault"  # a file that a table names, missed in play, told on the tour's line
        return "tour-stopped"
    return "other"


def balances(stdout):
    """The purses that a claim tour printed, in order."""
    found = []
    for line in stdout.splitlines():
        if line.startswith("{") and '"usermoney"' in line:
            try:
                found.append(json.loads(line))
            except ValueError:
                pass
    return found


def lowered(stdout):
    """Whether a purse that a claim tour printed is below the one before it."""
    purses = balances(stdout)
    return any(after.get(key, 0) < before.get(key, 0)
               for before, after in zip(purses, purses[1:]) for key in ("usermoney", "userjewel"))


def names_cell(edit, line):
    """Whether the refusal names the table and the column that hold the value: at its start, or as the other half of a
    rule on two tables."""
    return f"{edit.table.name}.csv" in line and f'column "{edit.table.columns[edit.column]}"' in line


def judge(edit, kind, save, stdout, stderr):
    """The outcome of a play against what the edit needs: a finding's name, or `kind` if the play is as it should be."""
    at_start = kind == "refused" and not stdout
    if edit.need == "plays" and kind == "refused":
        return "sound-refused"
    if edit.need == "refused" and not at_start and kind in ("clean", "refused"):
        return "not-refused"
    if edit.need == "refused" and at_start and not names_cell(edit, stderr):
        return "refused-elsewhere"
    if edit.need == "holds" and kind == "clean" and save in CLAIM_TOURS and lowered(stdout):
        return "balance-lowered"
    return kind


def run_edit(edit, binary, out, keep, wall):
    overlay = Path(out) / "overlays" / edit.id.replace(":", "_") if keep else Path(tempfile.mkdtemp(prefix="sweep-"))
    if keep and overlay.exists():
        shutil.rmtree(overlay)
    edit.write(overlay)
    results = []
    try:
        for save, tour in edit.tours.items():
            status, stdout, stderr = play(binary, overlay, tour, wall)
            seen = classify(status, stderr)
            kind = judge(edit, seen, save, stdout, stderr)
            results.append({"id": edit.id, "table": edit.table.name, "row": edit.row,
                            "column": edit.table.columns[edit.column], "edit": edit.name, "value": edit.value,
                            "save": save, "need": edit.need, "status": status, "kind": kind,
                            "stderr": stderr.splitlines()[:5], "stdout_tail": stdout.splitlines()[-3:]})
            if seen == "refused" and not stdout:
                break  # refused at start: the other saves start the same way
    finally:
        if not keep:
            shutil.rmtree(overlay, ignore_errors=True)
    return overlay, results
