#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop program as a screen reader meets it, through AT-SPI.

On a private X server and a private D-Bus session (which starts the AT-SPI
bus on demand), ruvaru2 runs with Qt's accessibility bridge on. The test
walks its windows' accessible trees, as Orca would: every window has the
role of a window (frame), every control a name. Then it starts an experiment
through the buttons' actions, stops it, and follows the report's text
through the text-changed events, as a screen reader does: the text the
events build is the text the report's accessible object reads, and it holds
the report.

Exits 77 (CTest's skip) with a line saying why when a part is missing.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_e2e as e2e  # noqa: E402

SKIP = 77
WAIT = 60.0
REPORT_TEXT = "Текст отчёта"


class Failure(Exception):
    pass


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIP)


def start_xvfb(tmp):
    """A private X server; the environment that reaches it."""
    server, display, client_auth = e2e.start_xvfb(tmp, "1280x1024x24")
    return server, {"DISPLAY": display, "XAUTHORITY": client_auth}


class Reader:
    """What a screen reader knows: the program's accessible objects and the
    report's text as its events tell it."""

    def __init__(self, pyatspi, GLib):
        self.pyatspi, self.GLib = pyatspi, GLib
        self.told = ""  # the report's text as the events built it
        self.inserted = 0
        self.removed = 0
        pyatspi.Registry.registerEventListener(self.on_text, "object:text-changed")

    def on_text(self, event):
        try:
            if event.source.name != REPORT_TEXT:
                return
        except Exception:
            return
        # Qt's text widgets tell a line end inside inserted text as U+2029,
        # the paragraph separator, which readers take for a line end.
        at, text = event.detail1, (event.any_data or "").replace("\u2029", "\n")
        if event.type.endswith(":insert"):
            self.told = self.told[:at] + text + self.told[at:]
            self.inserted += 1
        elif event.type.endswith(":delete"):
            self.told = self.told[:at] + self.told[at + event.detail2:]
            self.removed += 1

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        context = self.GLib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def wait(self, what, condition, bound=WAIT):
        end = time.monotonic() + bound
        while True:
            self.pump()
            result = condition()
            if result:
                return result
            if time.monotonic() > end:
                raise Failure(f"gave up after {bound:.0f} s waiting for {what}")
            time.sleep(0.05)

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "ruvaru2" in (app.name or "").lower():
                return app
        return None

    def windows(self):
        app = self.app()
        return [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []

    def find(self, root, role, name):
        found = self.pyatspi.findDescendant(
            root, lambda a: a.getRole() == role and a.name == name)
        if found is None:
            raise Failure(f"no {self.pyatspi.Role(role)} named “{name}”")
        return found


def press(reader, window, name):
    button = reader.find(window, reader.pyatspi.ROLE_PUSH_BUTTON, name)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def unnamed_controls(reader, window):
    """The controls in window a screen reader cannot name."""
    p = reader.pyatspi
    named_roles = {p.ROLE_PUSH_BUTTON, p.ROLE_CHECK_BOX, p.ROLE_RADIO_BUTTON, p.ROLE_TEXT,
                   p.ROLE_ENTRY, p.ROLE_SCROLL_BAR, p.ROLE_PANEL, p.ROLE_SPIN_BUTTON,
                   p.ROLE_COMBO_BOX, p.ROLE_SLIDER, p.ROLE_TOGGLE_BUTTON}
    missing = []

    def walk(node, path):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            role = child.getRole()
            if role in named_roles and not (child.name or "").strip():
                missing.append(f"{path}/{child.getRoleName()}#{i}")
            walk(child, f"{path}/{child.getRoleName()}")

    walk(window, window.name or "window")
    return missing


def inner(args):
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
    except (ImportError, ValueError) as e:
        skip(f"pyatspi is missing ({e}); tools/install-deps.sh installs python3-pyatspi")

    tmp = tempfile.mkdtemp(prefix="ruvaru2-atspi-")
    server, x_env = start_xvfb(tmp)
    os.environ.update(x_env)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=os.path.join(tmp, "config"), LANG="C.UTF-8")
    env.pop("LC_ALL", None)
    # Qt's xcb platform loads libxkbcommon-x11, which strndup()s a keymap
    # name from a buffer with no NUL after it: legal, but AddressSanitizer's
    # strict string checks report it.
    if env.get("ASAN_OPTIONS"):
        env["ASAN_OPTIONS"] = env["ASAN_OPTIONS"].replace("strict_string_checks=1",
                                                          "strict_string_checks=0")
    log = open(os.path.join(tmp, "app.log"), "w")
    app = None
    try:
        reader = Reader(pyatspi, GLib)
        app = subprocess.Popen([args.program, "--lang", "ru"], env=env, stdout=log, stderr=log,
                               cwd=tmp)
        main = reader.wait("the main window on the accessibility bus",
                           lambda: next((w for w in reader.windows() if w.name == "Ruvaru2"), None))

        # The guide and the calculator too, so that all three windows are walked.
        press(reader, main, "Калькулятор")
        reader.wait("the calculator", lambda: len(reader.windows()) >= 2)
        press(reader, main, "About")
        reader.wait("the guide", lambda: len(reader.windows()) >= 3)
        reader.pump(0.5)
        problems = []
        for window in reader.windows():
            role = window.getRole()
            if role not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG):
                problems.append(f"the window “{window.name}” has the role {window.getRoleName()}")
            problems += [f"unnamed: {c}" for c in unnamed_controls(reader, window)]

        # An experiment, stopped once it runs; its report is printed at the stop.
        report = reader.find(main, pyatspi.ROLE_TEXT, REPORT_TEXT)
        text = report.queryText()
        before = text.getText(0, -1)
        reader.told = before
        # T00 = 5 s, typed as a user would into the field its name finds.
        field = reader.find(main, pyatspi.ROLE_TEXT, "T00, с")
        field.queryComponent().grabFocus()
        reader.pump(0.3)
        subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], env=env, check=True)
        subprocess.run(["xdotool", "type", "5"], env=env, check=True)
        reader.wait("T00 typed", lambda: field.queryText().getText(0, -1) == "5")
        press(reader, main, "Задать T00, с")
        press(reader, main, "Начать эксперимент")
        reader.pump(3)
        press(reader, main, "Остановить")
        reader.wait("the report's text events",
                    lambda: "условного периода № 1" in reader.told)
        reader.pump(1)
        now = text.getText(0, -1)
        if reader.inserted == 0:
            problems.append("the report grew without a text-inserted event")
        if reader.told != now:
            at = next((i for i, (a, b) in enumerate(zip(reader.told, now)) if a != b),
                      min(len(reader.told), len(now)))
            problems.append(f"the events told {len(reader.told)} characters, the report reads "
                            f"{len(now)}; from {at}: {reader.told[at:at + 40]!r} against "
                            f"{now[at:at + 40]!r}")
        if len(now) <= len(before) or "обрабатываем сигналы условного периода № 1" not in now:
            problems.append("the report's text does not hold the report:\n" + now[:400])
        print(f"report: {len(before)} -> {len(now)} characters, {reader.inserted} inserted and "
              f"{reader.removed} removed events")
        if problems:
            raise Failure("\n".join(problems))
        print("every window a frame, every control named, the report's text followed")
    except Failure:
        # What the program said, for the log.
        log.flush()
        with open(os.path.join(tmp, "app.log"), errors="replace") as f:
            said = f.read().strip()
        if app is not None and app.poll() is not None:
            said += f"\n(the program ended with status {app.returncode})"
        print("the program's output:\n" + said[-12000:])
        raise
    finally:
        if app is not None:
            app.kill()
            app.wait()
        server.kill()
        server.wait()
        log.close()
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    if not args.inner:
        for tool in ("Xvfb", "xauth", "xdotool", "dbus-run-session"):
            if not shutil.which(tool):
                skip(f"{tool} is not installed (tools/install-deps.sh installs it)")
        # A D-Bus session of its own, which starts the AT-SPI bus when asked.
        result = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, "--inner",
                                 "--program", args.program])
        sys.exit(result.returncode)
    try:
        inner(args)
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)


if __name__ == "__main__":
    main()
