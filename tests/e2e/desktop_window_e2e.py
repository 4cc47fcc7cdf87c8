#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window as a class sees it, on a projector (1920 x 1080) and a laptop (1366 x 768).

With a window manager (openbox) placing and framing the windows, as on a
real desktop: every window stays on the screen with the calculator, the
plot and the guide open and the zoom at its largest; no side window covers
a button or field of the main form; the zoom past the screen is refused
with a word in the status bar; F11 leaves no blank strip; P pauses after
the drawing's menu was opened and types nothing into the focused field;
Ctrl+Shift+= zooms; the menus open and work by their mnemonics and the
arrow keys. Screenshots of each stage go to --shots.

Exits 77 (CTest's skip) with a line saying why when Xvfb cannot start.
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_e2e as e2e  # noqa: E402

Failure = e2e.Failure
# The form's controls a side window must leave visible.
CONTROL_PREFIXES = ("Text", "Command", "Check", "Option")


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and \
        b[1] < a[1] + a[3]


def inside(rect, width, height):
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


class WindowSession(e2e.Session):
    def __init__(self, program, form, shots, screen):
        super().__init__(program, form, shots)
        self.SCREEN = screen
        self.wm = None

    def geometry(self, window):
        """The window's client area on the screen. xwininfo, not xdotool,
        whose place under a reparenting window manager is off by its title."""
        out = subprocess.run(["xwininfo", "-id", str(window)], env=self.env,
                             capture_output=True, text=True).stdout
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                    int(values["Width"]), int(values["Height"]))
        except (KeyError, ValueError):
            return super().geometry(window)

    def start_wm(self):
        for tool in ("openbox", "xwininfo", "xprop"):
            if not shutil.which(tool):
                e2e.skip(f"{tool} is not installed (tools/install-deps.sh installs it)")
        self.wm_log = open(os.path.join(self.tmp, "openbox.log"), "w")
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=self.wm_log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self.wait("the window manager", lambda: subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
            capture_output=True, text=True).stdout.count("window id") > 0, e2e.WINDOW_WAIT)

    def stop(self):
        if self.wm and self.wm.poll() is None:
            self.wm.terminate()
            self.wm.wait(10)
        super().stop()

    def key(self, *keys):
        self.xdo("windowactivate", "--sync", self.main, check=False)
        self.xdo("key", "--delay", "60", *keys)

    def settle(self, window):
        """The window's geometry once it has stood still for a moment."""
        last, since = None, time.monotonic()
        while True:
            now = self.geometry(window)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since > 0.6:
                return now
            time.sleep(0.05)

    def at(self, name, zoom=None):
        """A widget's rectangle on the screen wherever the main window has
        moved since: the form keeps its place in it, under the bars."""
        x, y, _, _ = self.settle(self.main)
        self.form_x += x - self.main_x
        self.form_y += y - self.main_y
        self.main_x, self.main_y = x, y
        return super().at(name, self.zoom if zoom is None else zoom)

    def zoom_now(self):
        """The form's zoom, from the main window's height: the bars around
        the form keep theirs."""
        _, _, _, h = self.settle(self.main)
        return round((h - self.bars) / 559 * 4) / 4

    def controls(self):
        self.at("Picture1")  # follows the main window once for them all
        for name, (x, y, w, h) in self.rects.items():
            if name.startswith(CONTROL_PREFIXES) and w > 0 and h > 0:
                yield name, e2e.Session.at(self, name, self.zoom)

    def side_windows(self):
        found = {}
        for title, pattern in (("calculator", "^Калькулятор Ruvaru2 $"),
                               ("guide", "^About Ruvaru2$")):
            w = self.named(pattern)
            if w:
                found[title] = self.settle(w)
        return found

    def check_placed(self, stage, covering_allowed=False):
        width, height = self.screen_size
        for w in self.program_windows():
            rect = self.geometry(w)
            if rect[2] > 1 and not inside(rect, width, height):
                raise Failure(f"{stage}: a window at {rect} leaves the {width} x {height} screen")
        sides = self.side_windows()
        if covering_allowed:
            return sides
        for title, rect in sides.items():
            for name, control in self.controls():
                if overlap(rect, control):
                    raise Failure(f"{stage}: the {title} at {rect} covers {name} at {control}")
        return sides

    def status_dark(self):
        _, _, w, h = self.geometry(self.main)
        rect = (self.main_x, self.main_y + h - 28, min(w, 700), 26)
        return self.screen().count(rect, e2e.dark)

    def field_columns_changed(self, before, name):
        after = self.screen().region(self.at(name, self.zoom))
        columns = set()
        for row_a, row_b in zip(before, after):
            for i in range(0, len(row_a), 3):
                if row_a[i:i + 3] != row_b[i:i + 3]:
                    columns.add(i // 3)
        return len(columns)

    def start(self):
        self.start_x()
        self.start_wm()
        self.start_program(pace=0)
        self.main = self.wait("the main window", lambda: (self.windows() or [None])[0],
                              e2e.WINDOW_WAIT)
        self.main_x, self.main_y, _, height = self.settle(self.main)
        self.bars = height - 559
        self.find_form()
        self.zoom = 1

    def stopped_run(self):
        """The default experiment stopped after a moment: a report to plot."""
        self.key("F4")
        self.key("F5")
        time.sleep(0.3)
        self.key("Escape")
        time.sleep(0.5)

    def projector(self):
        self.start()
        width, height = self.screen_size
        print(f"{width} x {height}: main window at", self.geometry(self.main))

        # The menus by their mnemonics and the arrows: Вид > Крупнее zooms.
        before = self.settle(self.main)
        self.key("alt+Cyrillic_ve")
        time.sleep(0.4)
        self.keep_shot("view-menu")
        self.key("Return")
        after = self.settle(self.main)
        if after[2] <= before[2]:
            raise Failure("Alt+В, Return (Вид > Крупнее) did not zoom")
        self.key("ctrl+0")
        self.settle(self.main)
        # Ctrl+Shift+= is Ctrl++ on this keyboard: one action, no ambiguity.
        self.key("ctrl+shift+equal")
        if self.settle(self.main)[2] <= before[2]:
            raise Failure("Ctrl+Shift+= did not zoom")
        self.key("ctrl+0")
        self.settle(self.main)
        # Файл > Сохранить опыт… (the second entry) opens its dialog.
        self.key("alt+Cyrillic_ef", "Down", "Return")
        dialog = self.wait("the save dialog from the File menu",
                           lambda: self.named("^Сохранить опыт$"), e2e.WINDOW_WAIT)
        self.keep_shot("save-dialog-by-keys")
        self.xdo("windowactivate", "--sync", dialog, check=False)
        self.xdo("key", "Escape")
        self.wait("the dialog to close", lambda: not self.named("^Сохранить опыт$"),
                  e2e.WINDOW_WAIT)
        # Справка > its entry: the guide.
        self.key("alt+Cyrillic_es", "Return")
        self.wait("the guide from the Help menu", lambda: self.named("^About Ruvaru2$"),
                  e2e.WINDOW_WAIT)
        print("the menus open by Alt and their letter and their entries work by the arrows")

        # P during a slow run, after the drawing's menu was opened and closed:
        # the run holds, the status says so, the focused field takes no P.
        self.key("F2", "F2", "F2", "F2", "F2")  # the slowest pace
        self.key("F4")
        self.key("F5")
        time.sleep(1.0)
        px, py, pw, ph = self.at("Picture1")
        self.xdo("mousemove", "--sync", str(px + pw // 2), str(py + ph // 2), "click", "3")
        time.sleep(0.5)
        self.xdo("key", "Escape")
        time.sleep(0.3)
        self.click("Text21")
        time.sleep(0.3)
        field = self.screen().region(self.at("Text21"))
        quiet = self.status_dark()
        self.xdo("key", "p")
        time.sleep(0.5)
        held = self.screen().region(self.at("Picture1"))
        time.sleep(1.0)
        if self.screen().region(self.at("Picture1")) != held:
            raise Failure("P after the drawing's menu did not pause the run")
        if self.field_columns_changed(field, "Text21") > 2:
            raise Failure("P typed into the focused field")
        if self.status_dark() <= quiet:
            raise Failure("the status bar does not say the run is paused")
        self.keep_shot("paused-run")
        print("P paused the run after the drawing's menu; the field took nothing")
        self.xdo("key", "p")
        self.key("Escape")
        self.key("F3", "F3", "F3", "F3", "F3")  # unpaced again
        time.sleep(0.5)

        self.all_windows("projector")

        # F11: the form at the largest zoom for the height, the docks in the
        # rest of the width; no column of the screen is blank.
        self.key("ctrl+0")
        self.settle(self.main)
        self.key("F11")
        self.wait("the main window full screen",
                  lambda: self.geometry(self.main)[2:] == (width, height), e2e.WINDOW_WAIT)
        time.sleep(1.0)
        self.keep_shot("full-screen-docks")
        shot = self.screen()
        blank_run = longest = 0
        for x in range(width):
            column = {shot.pixel(x, y) for y in range(0, height, 2)}
            blank_run = blank_run + 1 if len(column) == 1 else 0
            longest = max(longest, blank_run)
        print(f"full screen: the widest blank strip is {longest} px")
        if longest > width * 0.02:
            raise Failure(f"full screen leaves a blank strip {longest} px wide")
        self.key("F11")
        self.settle(self.main)

    def all_windows(self, stage):
        """A report, the plot, the calculator and the guide open, then the
        zoom as large as the screen allows."""
        self.stopped_run()
        self.key("F8")
        self.click("Command9")
        self.wait("the calculator", lambda: self.named("^Калькулятор Ruvaru2 $"),
                  e2e.WINDOW_WAIT)
        self.key("F1")
        self.wait("the guide", lambda: self.named("^About Ruvaru2$"), e2e.WINDOW_WAIT)
        time.sleep(0.5)
        self.keep_shot(f"{stage}-all-windows-100")
        sides = self.check_placed(f"{stage} at 100 %")
        print(f"{stage}: at 100 % the side windows stand at {sides}")
        for _ in range(10):
            self.key("ctrl+equal")
        self.zoom = self.zoom_now()
        time.sleep(0.5)
        self.keep_shot(f"{stage}-largest-zoom-{self.zoom}")
        self.check_placed(f"{stage} at the largest zoom")
        self.keep_shot(f"{stage}-all-windows-largest-zoom")

    def laptop(self):
        self.start()
        width, height = self.screen_size
        print(f"{width} x {height}: main window at", self.geometry(self.main))
        # Nothing larger than 100 % fits: the keys do nothing but say why.
        before = self.settle(self.main)
        quiet = self.status_dark()
        for _ in range(8):
            self.key("ctrl+equal")
        if self.settle(self.main) != before:
            raise Failure("a zoom past the screen was not refused")
        if self.status_dark() <= quiet + 20:
            raise Failure("the refused zoom left no word in the status bar")
        self.keep_shot("laptop-300-refused")
        print("the laptop refuses the zoom past 100 % and says so")
        self.all_windows("laptop")


def main():
    args = e2e.arguments(__doc__)
    for screen, stage in (("1920x1080x24", "projector"), ("1366x768x24", "laptop")):
        shots = os.path.join(args.shots, stage) if args.shots else None
        session = WindowSession(args.program, args.form, shots, screen)
        if not e2e.run_stage(session, getattr(session, stage), stage):
            return 1
    print("PASSED")
    return 0

if __name__ == "__main__":
    sys.exit(main())
