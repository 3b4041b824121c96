#!/usr/bin/env python3
"""Writes lang/English.lng from the English defaults in src/texts/DefaultTexts.cpp and, for the
file layer's messages, src/common/FileTexts.cpp.

The file lists every id that has a default text, in id order, as "STR <id> = <text>", so that
translators have a complete template. It is written in UTF-8 with a byte-order mark and CR LF
line ends. A text that begins or ends with a blank is enclosed in pilcrows (U+00B6), which the
program's reader strips while keeping the blanks.

Usage: scripts/write_english_lng.py [output path]   (default: lang/English.lng)
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE = ROOT / "src" / "texts" / "DefaultTexts.cpp"
FILE_TEXTS = ROOT / "src" / "common" / "FileTexts.cpp"
FILE_TEXT_IDS = ROOT / "src" / "common" / "FileTexts.h"
PILCROW = "\u00b6"

HEADER = [
    "CFG5210 language file: English.",
    "These are the built-in English texts, one line per text: STR <id> = <text>. Copy this file",
    "to make a new language. Lines that do not begin with STR are comments; a text enclosed in",
    "\u00b6 marks keeps its leading and trailing blanks; \"/#/\" starts a comment inside a line.",
]

# One table row: { <id>, "<literal>" ["<literal>" ...] }, the literals possibly on several lines.
ROW = re.compile(r'\{\s*(\d+)\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}', re.S)
# The file layer names its ids: { File_Text::<name>, "<literal>" ... }, <name> = <id> in the enum.
NAMED_ROW = re.compile(r'\{\s*File_Text::(\w+)\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}', re.S)
ENUM_ENTRY = re.compile(r'^\s*(\w+)\s*=\s*(\d+)\s*,', re.M)
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
ESCAPES = {'"': '"', "\\": "\\", "'": "'"}


def unescape(literal: str) -> str:
    out = []
    i = 0
    while i < len(literal):
        c = literal[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        e = literal[i + 1]
        if e not in ESCAPES:
            raise SystemExit(f"unsupported escape \\{e} in {literal!r}")
        out.append(ESCAPES[e])
        i += 2
    return "".join(out)


def literal_text(literals: str) -> str:
    return "".join(unescape(t) for t in LITERAL.findall(literals))


def file_layer_texts() -> list[tuple[int, str]]:
    ids = {name: int(i) for name, i in ENUM_ENTRY.findall(FILE_TEXT_IDS.read_text(encoding="utf-8"))}
    code = FILE_TEXTS.read_text(encoding="utf-8")
    return [(ids[m.group(1)], literal_text(m.group(2))) for m in NAMED_ROW.finditer(code)]


def default_texts(source: Path = SOURCE) -> list[tuple[int, str]]:
    """The (id, text) rows of the default table and the file layer's, in id order."""
    code = source.read_text(encoding="utf-8")
    start = code.index("Table[] = {")
    end = code.index("};", start)
    rows = [(int(m.group(1)), literal_text(m.group(2))) for m in ROW.finditer(code, start, end)]
    rows += file_layer_texts()
    rows.sort(key=lambda row: row[0])
    ids = [i for i, _ in rows]
    if ids != sorted(set(ids)):
        raise SystemExit("the default texts give an id twice")
    return rows


def language_line(text_id: int, text: str) -> str:
    """One STR line; raises on a text the reader could not give back unchanged."""
    if "/#/" in text or PILCROW in text or "\r" in text or "\n" in text:
        raise ValueError(f"text {text_id} cannot be written to a language file: {text!r}")
    if not text.strip():
        raise ValueError(f"text {text_id} is blank")
    if text != text.strip():
        text = PILCROW + text + PILCROW
    return f"STR {text_id} = {text}"


def write_language_file(path: Path, header: list[str], rows: list[tuple[int, str]]) -> None:
    lines = header + [""] + [language_line(i, t) for i, t in rows]
    path.write_bytes(b"\xef\xbb\xbf" + "".join(line + "\r\n" for line in lines).encode("utf-8"))


def main() -> None:
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "lang" / "English.lng"
    out.parent.mkdir(parents=True, exist_ok=True)
    rows = default_texts()
    write_language_file(out, HEADER, rows)
    print(f"{out}: {len(rows)} texts")


if __name__ == "__main__":
    main()
