#!/usr/bin/env python3
"""Checks the text tables under tools/texts/ and writes the C++ sources that compile them in.

    python3 tools/texts/generate.py          # check, then write src/localization/*TextTable*.cpp
    python3 tools/texts/generate.py --check  # check only

game/<code>.json   one table of the game per language, {"key": "text", ...}
game/<area>/<code>.json  more keys of the same table, kept apart by the game area that shows
                   them (camp, world, shell, ...); a key may stand in one file only
privacy/<tag>.json one consent table per language, same form

A table fails the check when it lacks a key of the English table or has one more, when a text
has other line feeds or icon tokens than its English text, when a text that English has is empty,
when the two labels that end in a blank lose it, or when two mission names are equal.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SRC = ROOT / "src" / "localization"
HERE = Path(__file__).resolve().parent

# (file code, member name of Localizator::Language)
GAME = [("en", "English"), ("ru", "Russian"), ("de", "German"), ("fr", "French"),
        ("es", "Spanish"), ("pt", "Portuguese"), ("pl", "Polish")]
ONLY_RU_EN = {"final"}
EMPTY = {"Tutorial.Basics.Step.2", "Tutorial.Tasks.Step.2", "Tutorial.Equipment.Step.2"}
BLANK = {"PrivacyPolicy.Header", "PrivacyPolicy.PolicyText", "PrivacyPolicy.PolicyButton",
         "PrivacyPolicy.Apply"}
TRAILING_BLANK = {"Coma.Window.Text", "Map.EnterLocationPanel.Requirment"}
TITLE = {"Startscreen.Logo", "EndWindow.Step.1"}

# (file tag, member name of PrivacyLocalizator::Language), in the enumeration's order.
PRIVACY = [("en", "English"), ("ru", "Russian"), ("az", "Azerbaidjan"), ("ar", "Arabic"),
           ("hu", "Vengerski"), ("vi", "Vietnam"), ("el", "Greek"), ("he", "Ivrit"),
           ("id", "Indonesian"), ("es", "Spanish"), ("it", "Italian"),
           ("zh-Hans", "ChineeseSimplified"), ("ko", "Korean"), ("lv", "Latvian"),
           ("lt", "Litva"), ("de", "Germany"), ("nl", "Niderland"), ("pl", "Polish"),
           ("pt", "Portuguese"), ("ro", "Romanian"), ("sr", "Serbian"), ("sk", "Slovenia"),
           ("th", "Thai"), ("tr", "Turkish"), ("fr", "French"), ("hi", "Hindi"),
           ("hr", "Horvatski"), ("cs", "Czhech"), ("sv", "Sweden"), ("et", "Estonian"),
           ("ja", "Japan"), ("zh-Hant", "ChineseTraditional")]
PRIVACY_FULL = {"en", "ru", "es", "it", "de", "pt", "fr"}
PRIVACY_EXTRA = {"PrivacyPolicy.PersonalAds", "PrivacyPolicy.Denied.Window", "PrivacyPolicy.Decline"}

MARKS = re.compile(r"\n|\|crystal|\|candle|\|warn|\|hell")

errors = []


def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            pairs = json.load(f, object_pairs_hook=lambda p: p)
    except (OSError, ValueError) as e:
        errors.append(f"{path}: {e}")
        return []
    seen = set()
    for key, text in pairs:
        if key in seen:
            errors.append(f"{path}: key {key!r} twice")
        seen.add(key)
        if not isinstance(text, str):
            errors.append(f"{path}: {key!r} is not a text")
    return pairs


def load_game(code):
    pairs = load(HERE / "game" / f"{code}.json")
    seen = {k for k, _ in pairs}
    for area in sorted(d for d in (HERE / "game").iterdir() if d.is_dir()):
        path = area / f"{code}.json"
        if not path.exists():
            continue
        for key, text in load(path):
            if key in seen:
                errors.append(f"{path}: key {key!r} stands in another file too")
            seen.add(key)
            pairs.append((key, text))
    return pairs


def check_game(tables):
    en = dict(tables["en"])
    for code, _ in GAME:
        table = dict(tables[code])
        where = f"game/{code}.json"
        expected = set(en) if code in ("en", "ru") else set(en) - ONLY_RU_EN
        for key in sorted(expected - set(table)):
            errors.append(f"{where}: missing {key!r}")
        for key in sorted(set(table) - expected):
            errors.append(f"{where}: unexpected {key!r}")
        names = {}
        for key, text in table.items():
            if key not in en:
                continue
            if MARKS.findall(text) != MARKS.findall(en[key]):
                errors.append(f"{where}: {key!r} line feeds or icon tokens differ from English")
            if key in EMPTY:
                if text != "":
                    errors.append(f"{where}: {key!r} must stay empty")
            elif key in BLANK:
                if text != " ":
                    errors.append(f"{where}: {key!r} must be a single blank")
            elif text.strip() == "":
                errors.append(f"{where}: {key!r} is empty")
            if key in TRAILING_BLANK and not (text.endswith(" ") and not text.endswith("  ")):
                errors.append(f"{where}: {key!r} must end in one blank")
            if text.endswith(" ") and key not in TRAILING_BLANK and key not in BLANK:
                errors.append(f"{where}: {key!r} ends in a blank")
            if key.startswith("Tasks.Name."):
                if text in names:
                    errors.append(f"{where}: mission names {names[text]!r} and {key!r} are equal")
                names[text] = key
        title = "Велтрана" if code == "ru" else "Veltrana"
        for key in TITLE:
            if key in table and title not in table[key]:
                errors.append(f"{where}: {key!r} must name the game ({title})")


def check_privacy(tables):
    en = dict(tables["en"])
    for tag, _ in PRIVACY:
        table = dict(tables[tag])
        where = f"privacy/{tag}.json"
        expected = set(en) if tag in PRIVACY_FULL else set(en) - PRIVACY_EXTRA
        for key in sorted(expected - set(table)):
            errors.append(f"{where}: missing {key!r}")
        for key in sorted(set(table) - expected):
            errors.append(f"{where}: unexpected {key!r}")
        for key, text in table.items():
            if not text.strip():
                errors.append(f"{where}: {key!r} is empty")
            if "\n" in text:
                errors.append(f"{where}: {key!r} must be one line")


def cpp_string(text):
    out = []
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def entries_block(pairs, indent="    "):
    return "\n".join(f"{indent}{{{cpp_string(k)}, {cpp_string(v)}}}," for k, v in pairs)


HEADER = "// Generated by tools/texts/generate.py from tools/texts/{src}; do not edit.\n"


def write_game(tables):
    for code, member in GAME:
        body = (HEADER.format(src=f"game/{code}.json and game/*/{code}.json") +
                '#include "localization/GameTextTable.h"\n\n'
                "namespace {\n\nconstexpr TextEntry Texts[] = {\n" +
                entries_block(tables[code]) +
                "\n};\n\n}  // namespace\n\n"
                f"std::span<const TextEntry> GameTextTable::{member}() {{ return Texts; }}\n")
        write(SRC / f"GameTextTable_{code}.cpp", body)


def write_privacy(tables):
    parts = [HEADER.format(src="privacy/*.json"), '#include "localization/PrivacyTextTable.h"\n\n',
             "namespace {\n\n"]
    for tag, member in PRIVACY:
        parts.append(f"constexpr TextEntry {member}[] = {{\n{entries_block(tables[tag])}\n}};\n\n")
    parts.append("}  // namespace\n\n")
    parts.append("std::span<const TextEntry> PrivacyTextTable::Entries(PrivacyLocalizator::Language lang) {\n"
                 "    using L = PrivacyLocalizator::Language;\n    switch (lang) {\n")
    for _, member in PRIVACY:
        parts.append(f"        case L::{member}: return {member};\n")
    parts.append("    }\n    return {};\n}\n")
    write(SRC / "PrivacyTextTable_Texts.cpp", "".join(parts))


def write(path, text):
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.write_text(text, encoding="utf-8")
    print(f"wrote {path.relative_to(ROOT)}")


def main():
    game = {code: load_game(code) for code, _ in GAME}
    privacy = {tag: load(HERE / "privacy" / f"{tag}.json") for tag, _ in PRIVACY}
    if not errors:
        check_game(game)
        check_privacy(privacy)
    if errors:
        print("\n".join(errors), file=sys.stderr)
        print(f"{len(errors)} problem(s); nothing written", file=sys.stderr)
        return 1
    counts = {code: len(t) for code, t in game.items()}
    print("game entries:", counts, "total", sum(counts.values()))
    print("privacy entries:", sum(len(t) for t in privacy.values()))
    if "--check" not in sys.argv:
        write_game(game)
        write_privacy(privacy)
    return 0


if __name__ == "__main__":
    sys.exit(main())
