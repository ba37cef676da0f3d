#!/usr/bin/env python3
"""Redraws the pictorial sprites under content/UIImgs/. Each module's sprites() yields (path, native size, drawing)."""
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from pen import svg

MODULES = ["items", "gear", "faces", "skills", "symbols", "hub", "chapters"]
IMAGES = Path(__file__).resolve().parents[2] / "content" / "UIImgs"

for module in MODULES:
    for path, size, drawing in importlib.import_module(module).sprites():
        file = IMAGES / f"{path}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(svg(drawing, size, f"Drawn by tools/sprites/{module}.py: change it there."))
