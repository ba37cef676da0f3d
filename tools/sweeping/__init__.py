"""The parts of tools/sweep: the tables it edits, the edits, their plays and the report."""
