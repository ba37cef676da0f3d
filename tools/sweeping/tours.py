"""Where the sweep's tours and its list of sound values are, and the tables that it edits."""

from pathlib import Path

HERE = Path(__file__).resolve().parent.parent / "sweep-tours"
ROOT = HERE.parent.parent
TABLES = ROOT / "content" / "GameConfig"
TOURS = {"fresh": HERE / "fresh.play", "rich": HERE / "rich.play"}
START = HERE / "start.play"  # no further than the first frame: the start check's verdict alone
SOUND = HERE / "sound.txt"
SOUND_TOURS = {"tutorial": HERE / "tutorial.play", "hub": HERE / "hub.play"}
CLAIM_TOURS = {"idle": HERE / "idle.play", "run": HERE / "run.play"}
