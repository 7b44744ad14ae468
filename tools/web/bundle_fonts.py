#!/usr/bin/env python3
"""Cuts the game's fonts to the characters it uses, for the browser build (which has no fontconfig).

    bundle_fonts.py OUT_DIR ASSET_DIR [SOURCE_DIR]

The characters are every character of ASSET_DIR/**/*.json (texts in all languages, labels,
emoji), of the non-ASCII text in SOURCE_DIR/**/*.{cpp,h} (labels the code
writes itself), and printable ASCII. Writes into OUT_DIR the files named in
src/platform/sdl/font_lookup_bundled.cpp, plus characters.txt. Needs fontTools (Debian's
python3-fonttools).
"""
import json
import os
import pathlib
import re
import subprocess
import sys

# (output name, source file, face index in a collection)
FONTS = [
    ("NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0),
    ("NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0),
    ("NotoSansCJKsc-Regular.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2),
    ("NotoSansCJKsc-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2),
    ("NotoSansArabic-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 0),
    ("NotoSansArabic-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0),
    ("NotoColorEmoji.ttf", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0),
]


# A JSON string literal; our templates are JSON with // comments, so the files are not parsed whole.
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def characters_of_json(path):
    """Every character of the file, plus what the \\u escapes of its strings stand for."""
    try:
        text = path.read_text(encoding="utf-8")
    except UnicodeDecodeError as e:
        sys.exit(f"bundle_fonts: {path}: {e}")
    chars = set(text)
    for literal in STRING.findall(text):
        if "\\u" in literal:
            try:
                chars.update(json.loads(literal))
            except ValueError:
                pass  # not a string after all (inside a comment); its characters are in already
    return chars


def used_characters(asset_dir, source_dir):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for path in sorted(pathlib.Path(asset_dir).rglob("*.json")):
        chars.update(characters_of_json(path))
    if source_dir:
        for pattern in ("*.cpp", "*.h"):
            for path in pathlib.Path(source_dir).rglob(pattern):
                chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x7F)
    return chars


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    out_dir, asset_dir = sys.argv[1], sys.argv[2]
    source_dir = sys.argv[3] if len(sys.argv) == 4 else None
    os.makedirs(out_dir, exist_ok=True)
    chars = used_characters(asset_dir, source_dir)
    # Line breaks and the like are not drawn; the joiner and selectors build emoji sequences.
    chars = {c for c in chars if c >= " " or c in "\u200d"}
    text_file = os.path.join(out_dir, "characters.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write("".join(sorted(chars)))
    for name, source, index in FONTS:
        if not os.path.exists(source):
            sys.exit(f"bundle_fonts: {source} is missing (install fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji)")
        out = os.path.join(out_dir, name)
        subprocess.run([sys.executable, "-m", "fontTools.subset", source, f"--font-number={index}",
                        f"--text-file={text_file}", f"--output-file={out}", "--layout-features=*",
                        "--no-hinting", "--desubroutinize", "--notdef-outline", "--name-IDs=*",
                        "--drop-tables+=DSIG"], check=True)
    print(f"bundle_fonts: {len(chars)} characters, {len(FONTS)} fonts in {out_dir}")


if __name__ == "__main__":
    main()
