#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual pages as a reader gets them from man -l, in both languages.

Each page renders without a warning; the desktop program's page lists in
its KEYS section every key the guide of its language names, and says what
happens without a display; the English pages use the English interface's
captions, no Russian ones ("Язык / Language", the menu's name in both
languages, apart).

usage: check_man_pages.py --man MAN --guide LANG=GUIDE... --page LANG=PAGE...
"""

import argparse
import os
import re
import subprocess
import sys

# The keys as the guides write them.
KEY = re.compile(r"\bF\d{1,2}\b|\bCtrl\+(?:[A-Z0-9=]|-(?![\w]))|\bEsc\b"
                 r"|(?:[Кк]лавиша|[Tt]he key) ([A-Z])\b")
KEYS_TITLE = {"en": "KEYS", "ru": "КЛАВИШИ"}
EXIT_TITLE = {"en": "EXIT STATUS", "ru": "КОД ЗАВЕРШЕНИЯ"}
BILINGUAL = "Язык / Language"


def keys_in(text):
    return {m.group(1) or m.group(0) for m in KEY.finditer(text)}


def tagged_keys(keys_section):
    """The keys a KEYS section names: in its text, and a letter key as the
    tag of a paragraph."""
    tags = re.findall(r"^\.TP\n\.B (.*)$", keys_section, re.M)
    return keys_in(keys_section) | {tag for tag in tags if re.fullmatch(r"[A-Z]", tag)}


def plain(source):
    """The page's source with roff's escapes that matter here undone."""
    return source.replace("\\-", "-").replace("\\(em", "—")


def section(source, title):
    match = re.search(r'^\.SH "?%s"?\n(.*?)(?=^\.SH |\Z)' % re.escape(title), source,
                      re.M | re.S)
    return match.group(1) if match else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--man", required=True)
    parser.add_argument("--guide", action="append", default=[])
    parser.add_argument("--page", action="append", default=[])
    args = parser.parse_args()
    guides = {}
    for g in args.guide:
        lang, path = g.split("=", 1)
        with open(path, encoding="utf-8") as f:
            guides[lang] = keys_in(f.read())
    problems = []
    for p in args.page:
        lang, path = p.split("=", 1)
        name = f"{lang}/{os.path.basename(path)}"
        with open(path, encoding="utf-8") as f:
            source = plain(f.read())

        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MAN_KEEP_FORMATTING="")
        shown = subprocess.run([args.man, "--warnings", "-E", "UTF-8", "-l", path], env=env,
                               capture_output=True, text=True)
        if shown.returncode != 0 or shown.stderr.strip():
            problems.append(f"{name}: man -l says ({shown.returncode}): {shown.stderr.strip()}")
        elif len(shown.stdout.splitlines()) < 20:
            problems.append(f"{name}: man -l shows only:\n{shown.stdout}")

        if lang == "en":
            cyrillic = re.findall(r"[^\n]*[А-Яа-яЁё][^\n]*", source.replace(BILINGUAL, ""))
            problems += [f"{name}: Russian in the English page: {line}" for line in cyrillic]

        if os.path.basename(path) != "ruvaru2.1":
            continue
        keys = section(source, KEYS_TITLE[lang])
        if keys is None:
            problems.append(f"{name}: no {KEYS_TITLE[lang]} section")
        else:
            missing = sorted(guides.get(lang, set()) - tagged_keys(keys))
            if missing:
                problems.append(f"{name}: {KEYS_TITLE[lang]} lacks {', '.join(missing)}, "
                                "which the guide names")
        status = section(source, EXIT_TITLE[lang]) or ""
        if "DISPLAY" not in status:
            problems.append(f"{name}: {EXIT_TITLE[lang]} does not say what happens without a "
                            "display")
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print(f"{len(args.page)} pages render; keys of the guides: "
          + "; ".join(f"{lang}: {' '.join(sorted(k))}" for lang, k in guides.items()))


if __name__ == "__main__":
    main()
