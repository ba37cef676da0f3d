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


# The outcomes that are no finding: a start refused with its reason, a tour played to its end, and a tour cut short by
# a fight still going at the end of its autoplay's time, which is long but not stuck.
CLEAN_ENDS = ("clean", "refused", "long")
# What autoplay's line ends with when its time ran out while the fight went on (tools/playtest/Autoplay.h).
STILL_FIGHTING = "; the fight goes on"
FIGHT_SCENE = "Level"


def names_table(line):
    return "GameConfig/" in line and ".csv" in line


def outlasted(stdout, err):
    """Whether the tour stopped in a fight that was still going: its last autoplay (its own, or a mash's) ran out of
    time with the fight under way, and the step that failed was in the fight's scene, waiting for the settlement or for
    the way home. Autoplay fails as stuck on a fight in which nothing has moved for a while, so one that outlasts its
    time was still moving: a long fight."""
    plays = [line for line in stdout.splitlines() if line.startswith("autoplay: ")]
    in_fight = any(f"{words} {FIGHT_SCENE}" in err for words in ("in scene", "the scene is"))
    return bool(plays) and plays[-1].endswith(STILL_FIGHTING) and in_fight


def classify(status, err, out=""):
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
        if ": autoplay: stuck " in err:
            return "stuck"
        if outlasted(out, err):
            return "long"  # the tour's steps after the fight wait for a settlement that has not come yet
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
    if edit.need == "refused" and not at_start and kind in CLEAN_ENDS:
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
            seen = classify(status, stderr, stdout)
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
