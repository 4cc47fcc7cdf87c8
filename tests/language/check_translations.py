#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""lupdate over the sources into a copy of the .ts: an entry it adds is a
text with no translation, one it marks vanished a translation of nothing.

  check_translations.py LUPDATE TS -- LUPDATE_ARGS...
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    lupdate, ts, args = sys.argv[1], sys.argv[2], sys.argv[4:]
    with tempfile.TemporaryDirectory() as scratch:
        copy = scratch + '/check.ts'
        shutil.copyfile(ts, copy)
        result = subprocess.run([lupdate, *args, '-ts', copy], capture_output=True, text=True)
        print(result.stdout + result.stderr)
        if result.returncode != 0:
            return 1
        faults = []
        for context in ET.parse(copy).getroot().iter('context'):
            for message in context.iter('message'):
                kind = message.find('translation').get('type')
                if kind in ('unfinished', 'vanished', 'obsolete'):
                    faults.append(f'{kind} in {context.findtext("name")}: '
                                  f'{message.findtext("source")!r}')
    for fault in faults:
        print(fault)
    if faults:
        print('Run the build target ruvaru2_update_translations and translate what it adds.')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
