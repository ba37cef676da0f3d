"""The sweep's report: the plays by outcome and by edit, then each finding with its first line."""

from pathlib import Path

from sweeping.plays import CLEAN_ENDS


def outcomes_by_edit(results, kinds):
    """A table of the plays of each kind of edit (or need) and their outcomes, the tours apart from the plays that stop
    at the first frame."""
    table = {}
    for r in results:
        where = "start" if r["save"] == "start" else "tours"
        row = table.setdefault((r["edit"], where), {})
        row[r["kind"]] = row.get(r["kind"], 0) + 1
    lines = ["| Edit | Played on | " + " | ".join(kinds) + " |", "|---|---|" + "---|" * len(kinds)]
    for (edit, where), row in sorted(table.items()):
        lines.append(f"| {edit} | {where} | " + " | ".join(str(row.get(kind, "")) for kind in kinds) + " |")
    return lines


def report(results, seconds, out):
    counts = {}
    for result in results:
        counts[result["kind"]] = counts.get(result["kind"], 0) + 1
    lines = [f"{len(results)} plays in {seconds:.0f} s", "", "| Outcome | Plays |", "|---|---|"]
    lines += [f"| {kind} | {count} |" for kind, count in sorted(counts.items(), key=lambda kc: -kc[1])]
    lines += ["", *outcomes_by_edit(results, sorted(counts, key=lambda kind: -counts[kind]))]
    findings = [r for r in results if r["kind"] not in CLEAN_ENDS]
    longs = [r for r in results if r["kind"] == "long"]
    if longs:
        lines += ["", f"{len(longs)} long fights, still going at the end of autoplay's time (no finding):"]
        lines += [f"{r['table']} row {r['row']} {r['column']} {r['edit']} ({r['value']!r}) {r['save']}: "
                  + (r["stdout_tail"][-1] if r["stdout_tail"] else "") for r in sorted(longs, key=lambda r: r["id"])]
    lines += ["", f"{len(findings)} findings:"]
    for r in sorted(findings, key=lambda r: (r["table"], r["column"], r["edit"], r["save"])):
        first = r["stderr"][0] if r["stderr"] else ""
        line = f"{r['table']} row {r['row']} {r['column']} {r['edit']} ({r['value']!r}) {r['save']}: {r['kind']}: {first}"
        if r["kind"] == "tour-stopped":
            line += " | " + " / ".join(r["stdout_tail"])
        lines.append(line)
    text = "\n".join(lines) + "\n"
    (Path(out) / "report.txt").write_text(text, encoding="utf-8")
    return text, findings
