#!/usr/bin/env python3
"""Redraws the pictorial sprites under content/UIImgs/. Each module's sprites() yields (path, native size, drawing)."""
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
import fight
import plates
from pen import svg

MODULES = ["items", "gear", "faces", "skills", "symbols", "hub", "chapters", "daily"]
IMAGES = Path(__file__).resolve().parents[2] / "content" / "UIImgs"
NOTE = "Drawn by tools/sprites/{}.py: change it there."


def save(path, markup):
    file = IMAGES / f"{path}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(markup)


for module in MODULES:
    for path, size, drawing in importlib.import_module(module).sprites():
        save(path, svg(drawing, size, NOTE.format(module)))

for path, (width, height), elements in fight.documents():
    save(path, "\n".join([f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
                          f"<!-- {NOTE.format('fight')} -->", *elements, "</svg>\n"]))

for path, markup in plates.sheets():
    save(path, markup)
