#!/usr/bin/env python3
"""Gives every player-visible text in the templates a key and writes the English table.

Run from the project root after adding or renaming texts in assets/**.json:

    python3 tools/strings/collect_strings.py

It puts a "textKey" beside every Text whose text holds a word (numbers and symbols alone stay as
they are), keeps the keys already written, and rewrites assets/strings/en.json from the templates'
English texts plus the texts the C++ code shows (CODE_STRINGS below, kept in step with the code).
The other languages' tables are written by translators and never touched here.
"""
import json
import os
import re
import sys
from collections import OrderedDict

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")

# Texts built by the code, with their placeholders.
CODE_STRINGS = OrderedDict([
    ("ui.playing.levelLabel", "Level {n}"),
    ("ui.success.progress", "{n}%"),
    ("ui.wheel.spin", "Spin"),
    ("ui.wheel.spinAgain", "Spin again"),
    ("ui.rate.title", "Rate This App"),
    ("ui.rate.message", "Please take a moment to rate this App"),
    ("ui.rate.now", "Rate Now"),
    ("ui.rate.later", "Later"),
    ("ui.rate.noThanks", "No, Thanks"),
    ("ui.share.title", "Share Lateral"),
    ("ui.share.message", "Can you beat these tricky puzzles? Play Lateral with me: {address}"),
    ("ui.share.open", "Open Page"),
    ("ui.share.close", "Close"),
    ("ui.video.adTitle", "Rewarded video"),
    ("ui.video.countdown", "Reward in {n} s"),
    ("ui.video.rewardReceived", "Reward received"),
    ("ui.video.close", "Close"),
    ("ui.error.title", "Something went wrong"),
    ("ui.error.ok", "OK"),
    ("ui.error.levelNotLoaded", "This level could not be loaded.\n\n{details}"),
    ("ui.save.restored", "Your progress was restored from a backup."),
    ("ui.save.keptAs", "The damaged save was kept as {file}."),
    ("ui.save.startOver", "Your saved game was damaged and could not be restored, so the game starts over. "
                          "The damaged file was kept as {file}."),
    ("ui.save.inUse", "Your saved game is in use by another copy of Lateral. You can play, but progress from "
                      "this session will not be saved."),
    ("ui.save.unreadable", "Your saved game can't be opened on this device. You can play, but progress from "
                           "this session will not be saved."),
    ("ui.save.stuck", "Your saved game could not be set aside. You can play, but progress from this session "
                      "will not be saved."),
    ("ui.save.failing", "Your progress can't be saved right now ({reason}). You can keep playing; the game tries "
                        "again at every save."),
    ("level.74.labelPoor", "POOR"),
    ("level.74.labelRich", "RICH"),
])

# Where a MainScene object's key starts: its panel (the child of GameCanvas) or its part file.
PANEL_SCOPES = {
    "TopBar": "ui.playing", "BottomBar": "ui.playing", "panelHint": "ui.hint", "PanelSkip": "ui.skip",
    "panelVideoWatch": "ui.video", "panelEvidence": "ui.evidence", "panelNoConnection": "ui.noConnection",
    "panelFailedLoadAds": "ui.noVideo",
}
PART_SCOPES = {
    "GiftPanel": "ui.gift", "LevelMap": "ui.map", "Settings": "ui.settings", "SuccessPanel": "ui.success",
    "VideoShowcase": "ui.videoShowcase", "Wheel": "ui.wheel",
}
# Texts the code writes itself (their keys are in CODE_STRINGS): the template's text is a stand-in.
CODE_SET_OBJECTS = {"textLevelCounter", "progressAmountText", "buttonSpinLabel"}
LEVEL_FIELDS = (("levelQuestion", "question"), ("levelHint", "hint"), ("levelEndText", "end"))


def strip_comments(text):
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                in_string = False
            i += 1
            continue
        if c == '"':
            in_string = True
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        elif text.startswith("/*", i):
            i = text.find("*/", i) + 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def has_word(text):
    return any(ch.isalpha() for ch in text)


def texts_of(node, scope_of, path=()):
    """(object name, path, text component) for every Text under node, depth first."""
    here = path + (node.get("name", ""),)
    for component in node.get("components", []):
        if component.get("type") == "Text":
            yield scope_of(here), here, component
    for child in node.get("children", []):
        yield from texts_of(child, scope_of, here)


def json_string(value):
    return json.dumps(value, ensure_ascii=False)


def add_key_in_place(source, component, key):
    """Writes "textKey" right after "type": "Text" of this component, keeping the file's layout."""
    pattern = re.compile(r'"type":\s*"Text",(\s*)"text":\s*' + re.escape(json_string(component["text"])))
    match = pattern.search(source)
    if not match:
        sys.exit(f"cannot place the key {key}: text {component['text']!r} not found as written")
    insert = f'"type": "Text",{match.group(1)}"textKey": {json_string(key)},{match.group(1)}"text": '
    return source[:match.start()] + insert + source[match.end() - len(json_string(component["text"])):]


def collect_file(path, scope_of, table, fixed=None):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    root = json.loads(strip_comments(source))
    if fixed:
        fixed(root, table)
    changed = False
    for scope, here, component in texts_of(root, scope_of):
        text = component.get("text", "")
        if not has_word(text) or here[-1] in CODE_SET_OBJECTS:
            continue
        key = component.get("textKey") or f"{scope}.{here[-1]}"
        if key in table and table[key] != text:
            sys.exit(f"{path}: key {key} holds two different texts ({table[key]!r} and {text!r})")
        table[key] = text
        if "textKey" not in component:
            source = add_key_in_place(source, component, key)
            component["textKey"] = key
            changed = True
    if changed:
        with open(path, "w", encoding="utf-8") as f:
            f.write(source)


def main():
    table = OrderedDict()
    main_scene = os.path.join(ASSETS, "MainScene.json")

    def main_scope(here):
        panel = here[1] if len(here) > 1 else here[-1]
        return PANEL_SCOPES.get(panel, "ui.playing")

    collect_file(main_scene, main_scope, table)
    for part, scope in PART_SCOPES.items():
        collect_file(os.path.join(ASSETS, "MainScene", part + ".json"), lambda here, s=scope: s, table)
    for key, value in CODE_STRINGS.items():
        if not key.startswith("level."):
            table[key] = value

    level_files = sorted(
        (f for f in os.listdir(os.path.join(ASSETS, "Levels")) if re.fullmatch(r"Level\d+\.json", f)),
        key=lambda f: int(f[5:-5]))
    for name in level_files:
        number = int(name[5:-5])

        def level_fields(root, table, number=number):
            for field, suffix in LEVEL_FIELDS:
                for component in root.get("components", []):
                    if field in component:
                        table[f"level.{number}.{suffix}"] = component[field]

        collect_file(os.path.join(ASSETS, "Levels", name), lambda here, n=number: f"level.{n}", table, level_fields)
        for key, value in CODE_STRINGS.items():
            if key.startswith(f"level.{number}."):
                table[key] = value

    out = OrderedDict([
        ("language", "English"),
        ("about", "The reference table: every text a player reads, by key. docs/TRANSLATING.md explains the keys, "
                  "the {placeholders} and the rules for the other tables."),
        ("strings", table),
    ])
    os.makedirs(os.path.join(ASSETS, "strings"), exist_ok=True)
    with open(os.path.join(ASSETS, "strings", "en.json"), "w", encoding="utf-8") as f:
        json.dump(out, f, ensure_ascii=False, indent=2)
        f.write("\n")
    print(f"{len(table)} texts in assets/strings/en.json")


if __name__ == "__main__":
    main()
