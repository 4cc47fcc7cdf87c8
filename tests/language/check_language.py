#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""ruvaru2-run's scripts in English and in Russian.

  check_language.py RUNNER CHECK SCRIPT...

CHECK is one of
  english   no Cyrillic letter in any message, question or print record
  russian   --lang ru writes exactly what a run without --lang writes
  same      the numbers, places and files of the two languages are the same, and
            the English lab report has no Cyrillic letter
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

CYRILLIC = re.compile('[\u0400-\u04ff]')
NUMBER = re.compile(r'\d+(?:[.,]\d+)?(?:E[-+]?\d+)?')
TEXT_RECORDS = ('message', 'ask', 'print')


def run(runner, script, *args, cwd=None):
    result = subprocess.run([runner, '--locale', 'ru_RU', *args, script],
                            capture_output=True, cwd=cwd, timeout=120)
    return result.returncode, result.stdout


def records(out):
    return [json.loads(line) for line in out.decode('utf-8').splitlines()]


def check_english(runner, scripts):
    faults = []
    for script in scripts:
        status_ru, _ = run(runner, script, '--lang', 'ru')
        status, out = run(runner, script, '--lang', 'en')
        if status != status_ru:
            faults.append(f'{script}: exit status {status} in English, {status_ru} in Russian')
        for r in records(out):
            if r['op'] not in TEXT_RECORDS:
                continue
            for field in ('title', 'text'):
                if CYRILLIC.search(r.get(field, '')):
                    faults.append(f'{script}: {r["op"]} {field} untranslated: {r[field]!r}')
    return faults


def check_russian(runner, scripts):
    faults = []
    for script in scripts:
        plain = run(runner, script)
        for args in (('--lang', 'ru'), ('--lang', 'ru', '--text')):
            chosen = run(runner, script, *args)
            expected = plain if '--text' not in args else run(runner, script, '--text')
            if chosen != expected:
                faults.append(f'{script}: {" ".join(args)} differs from the default run')
        golden = os.path.splitext(script)[0] + '.txt'
        if os.path.exists(golden):
            with open(golden, 'rb') as f:
                if run(runner, script, '--lang', 'ru', '--text')[1] != f.read():
                    faults.append(f'{script}: --lang ru --text differs from {golden}')
    return faults


def printed(out):
    return [r for r in records(out) if r['op'] == 'print']


def inputs(fields):
    """A fields record without what a user reads: the labels, and the About
    window's guide."""
    kept = {k: fields[k] for k in ('form', 'texts', 'checks', 'options')}
    if kept['form'] == 'Form2':
        kept['texts'] = {}
    return kept


def check_same(runner, scripts):
    """Every print in the same place with the same numbers in the same
    order and as many lines; the fields' texts, checks and options and the
    report's table byte for byte."""
    faults = []
    for script in scripts:
        outputs = {}
        files = {}
        for lang in ('ru', 'en'):
            with tempfile.TemporaryDirectory() as scratch:
                with open(script, encoding='utf-8') as f:
                    lines = f.read()
                lines += '\ndump fields\nsave report report.csv\nsave pdf report.pdf\n'
                path = os.path.join(scratch, 'script.r2s')
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(lines)
                _, outputs[lang] = run(runner, path, '--lang', lang, cwd=scratch)
                # A script stopped by its step limit writes none.
                table = os.path.join(scratch, 'report.csv')
                if os.path.exists(table):
                    with open(table, 'rb') as f:
                        files[lang] = f.read()
                pdf = os.path.join(scratch, 'report.pdf')
                if lang == 'en' and os.path.exists(pdf) and shutil.which('pdftotext'):
                    text = subprocess.run(['pdftotext', pdf, '-'], capture_output=True,
                                          text=True).stdout
                    for line in text.splitlines():
                        if CYRILLIC.search(line):
                            faults.append(f'{script}: the English lab report says {line!r}')
        ru, en = printed(outputs['ru']), printed(outputs['en'])
        if len(ru) != len(en):
            faults.append(f'{script}: {len(en)} prints in English, {len(ru)} in Russian')
            continue
        for i, (a, b) in enumerate(zip(ru, en)):
            where = f'{script}: print {i + 1}'
            if (a['canvas'], a['x'], a['y']) != (b['canvas'], b['x'], b['y']):
                faults.append(f'{where} is at another place')
            if NUMBER.findall(a['text']) != NUMBER.findall(b['text']):
                faults.append(f'{where} has other numbers:\n  {a["text"]!r}\n  {b["text"]!r}')
            if a['text'].count('\r\n') != b['text'].count('\r\n'):
                faults.append(f'{where} has another number of lines')
        if files.get('ru') != files.get('en'):
            faults.append(f'{script}: the report table differs between the languages')
        fields = {lang: [inputs(r) for r in records(outputs[lang]) if r['op'] == 'fields']
                  for lang in outputs}
        if fields['ru'] != fields['en']:
            faults.append(f'{script}: the fields differ between the languages')
    return faults


def main():
    runner, check, scripts = sys.argv[1], sys.argv[2], sys.argv[3:]
    faults = {'english': check_english, 'russian': check_russian, 'same': check_same}[check](
        runner, scripts)
    for fault in faults:
        print(fault)
    print(f'{len(scripts)} scripts, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
