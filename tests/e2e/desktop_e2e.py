#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop program on a real X server, used as a person would use it.

Starts a private Xvfb (no window manager, so windows stand where the program
puts them), starts ruvaru2 on it and drives it with xdotool: the set-up with
the bodies dragged on the drawing and the drags undone with Ctrl+Z, a drag
refused during a run and the receiver's flash at an arrival, the set-up with
too short a T00 and its warning, an automatic run stopped with "Остановить",
a manual run that asks after each period, and "Выход". What the user would
see is read from screenshots (ImageMagick's import). Every wait polls for a
window or for pixels up to a bound; nothing sleeps for a fixed time.

Exits 77 (CTest's skip) with a line saying why when no X server can start.
"""

import argparse
import os
import secrets
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

SKIP = 77
# Bounds of the waits; generous, since a sanitizer build is several times slower.
WINDOW_WAIT = 60.0
RUN_WAIT = 120.0
# The program must be gone this soon after its last window has gone.
EXIT_WITHIN = 0.5

# Where a default-constructed QSettings of the program lives, under
# XDG_CONFIG_HOME/ruvaru2.
SETTINGS_FILE = "io.github.ruvaru2.Ruvaru2.conf"

GRID_GREY = (200, 200, 200)
# The receiver's marker at an arrival, over the drawing.
FLASH = (255, 190, 0)
# Picture pixels a square of the drawing's grid, and its top left corner in squares.
SQUARE = 19
LEFT, TOP = -1, 14
FRONT_RED = (255, 0, 0)
SIGHT_LILAC = (255, 0, 255)


class Failure(Exception):
    pass


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIP)


def start_xvfb(tmp, screen):
    """A private X server on a display of its own choosing: the server, the
    display and the client's authority file; a server that does not start
    skips the test."""
    # The server takes any cookie from its own file; the client's file
    # names the display Xvfb picked, which it tells through a pipe, so no
    # two servers race for a number. Without -noreset the server resets
    # whenever its last client leaves, and refuses the next one meanwhile.
    cookie = secrets.token_hex(16)
    server_auth = os.path.join(tmp, "server.xauth")
    client_auth = os.path.join(tmp, "client.xauth")
    subprocess.run(["xauth", "-q", "-f", server_auth, "add", ":0", ".", cookie], check=True,
                   stderr=subprocess.DEVNULL)
    read_end, write_end = os.pipe()
    log = open(os.path.join(tmp, "xvfb.log"), "w")
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-auth", server_auth, "-noreset",
         "-nolisten", "tcp", "-screen", "0", screen],
        pass_fds=(write_end,), stdout=log, stderr=log, start_new_session=True)
    os.close(write_end)
    number = b""
    end = time.monotonic() + 15
    while not number.endswith(b"\n") and time.monotonic() < end:
        ready, _, _ = select.select([read_end], [], [], max(0.0, end - time.monotonic()))
        if not ready:
            break
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        server.kill()
        log.close()
        with open(os.path.join(tmp, "xvfb.log")) as f:
            why = f.read().strip().splitlines()
        skip("the X server (Xvfb) did not start" + (f": {why[-1]}" if why else ""))
    display = ":" + number.decode().strip()
    subprocess.run(["xauth", "-q", "-f", client_auth, "add", display, ".", cookie], check=True,
                   stderr=subprocess.DEVNULL)
    return server, display, client_auth


def wait_for(what, condition, bound, program=None):
    """condition's first truthy result, polled until `bound` seconds pass or
    the program (a Popen) ends."""
    end = time.monotonic() + bound
    while True:
        result = condition()
        if result:
            return result
        if program is not None and program.poll() is not None:
            raise Failure(f"the program ended (status {program.returncode}) "
                          f"while waiting for {what}")
        if time.monotonic() > end:
            raise Failure(f"gave up after {bound:.0f} s waiting for {what}")
        time.sleep(0.02)


def widget_rects(form_path):
    """Each widget's rectangle in its window, from the Designer form."""
    rects = {}

    def walk(element, ox, oy):
        for child in element.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            x = y = w = h = 0
            if rect is not None:
                x, y, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
            rects[child.get("name")] = (ox + x, oy + y, w, h)
            walk(child, ox + x, oy + y)

    walk(ET.parse(form_path).getroot().find("widget"), 0, 0)
    return rects


class Screen:
    """One screenshot of the whole X screen as RGB bytes."""

    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i : i + 3])

    def count(self, rect, wanted):
        x0, y0, w, h = rect
        n = 0
        for y in range(y0, y0 + h):
            row = self.data[(y * self.width + x0) * 3 : (y * self.width + x0 + w) * 3]
            n += sum(1 for i in range(0, len(row), 3) if wanted(row[i], row[i + 1], row[i + 2]))
        return n

    def region(self, rect):
        x0, y0, w, h = rect
        return [
            self.data[(y * self.width + x0) * 3 : (y * self.width + x0 + w) * 3]
            for y in range(y0, y0 + h)
        ]


def colour(rgb):
    return lambda r, g, b: (r, g, b) == rgb


def dark(r, g, b):
    return r + g + b < 3 * 100


class Session:
    SCREEN = "1280x1024x24"

    def __init__(self, program, form, shots):
        self.program, self.rects, self.shots = program, widget_rects(form), shots
        self.tmp = tempfile.mkdtemp(prefix="ruvaru2-e2e-")
        self.xvfb = self.app = None
        self.env = None
        self.shot_number = 0

    # --- the X server -------------------------------------------------------

    def start_x(self):
        for tool in ("Xvfb", "xauth", "xdotool", "import"):
            if not shutil.which(tool):
                skip(f"{tool} is not installed (tools/install-deps.sh installs it)")
        self.xvfb, display, client_auth = start_xvfb(self.tmp, self.SCREEN)
        self.env = dict(os.environ, DISPLAY=display, XAUTHORITY=client_auth,
                        QT_QPA_PLATFORM="xcb")
        wait_for("the X server to take clients",
                 lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                                        capture_output=True).returncode == 0, WINDOW_WAIT)
        size = self.xdo("getdisplaygeometry").split()
        self.screen_size = int(size[0]), int(size[1])

    def wait(self, what, condition, bound):
        return wait_for(what, condition, bound, self.app)

    def xdo(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    def screen(self):
        width, height = self.screen_size
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env,
                              capture_output=True, check=True).stdout
        if len(data) != width * height * 3:
            raise Failure(f"a screenshot of {len(data)} bytes for {width} x {height}")
        return Screen(data, width, height)

    def keep_shot(self, name):
        """A PNG of the screen to look at afterwards."""
        if not self.shots:
            return
        os.makedirs(self.shots, exist_ok=True)
        if self.shot_number == 0:
            for old in os.listdir(self.shots):
                if old.endswith(".png"):
                    os.remove(os.path.join(self.shots, old))
        self.shot_number += 1
        path = os.path.join(self.shots, f"{self.shot_number:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)

    # --- the program --------------------------------------------------------

    def start_program(self, pace=None):
        """pace: the seconds a period the program remembers from an earlier
        start (0 for "без задержки"); None leaves its default."""
        self.app_log = open(os.path.join(self.tmp, "ruvaru2.log"), "w")
        env = dict(self.env)
        # Remembered window places and folders go to the scratch directory,
        # never the user's settings, and none are there from an earlier run.
        env["XDG_CONFIG_HOME"] = os.path.join(self.tmp, "config")
        if pace is not None:
            settings = os.path.join(env["XDG_CONFIG_HOME"], "ruvaru2")
            os.makedirs(settings, exist_ok=True)
            with open(os.path.join(settings, SETTINGS_FILE), "w") as f:
                f.write(f"[view]\npace={pace}\n")
        # Qt's xcb platform loads libxkbcommon-x11, which strndup()s a keymap
        # name from a buffer with no NUL after it: legal, but AddressSanitizer's
        # strict string checks report it. The offscreen tests never load it.
        asan = env.get("ASAN_OPTIONS")
        if asan:
            env["ASAN_OPTIONS"] = asan.replace("strict_string_checks=1", "strict_string_checks=0")
        self.app = subprocess.Popen([self.program], env=env, cwd=self.tmp,
                                    stdout=self.app_log, stderr=subprocess.STDOUT,
                                    start_new_session=True)

    def windows(self):
        """The program's visible top-level windows titled Ruvaru2, oldest first."""
        out = self.xdo("search", "--onlyvisible", "--name", "^Ruvaru2$", check=False)
        return [w for w in out.split()]

    def named(self, pattern):
        out = self.xdo("search", "--onlyvisible", "--name", pattern, check=False).split()
        return out[0] if out else None

    def program_windows(self):
        """Every visible window of the program's process."""
        out = self.xdo("search", "--onlyvisible", "--pid", str(self.app.pid), check=False)
        return out.split()

    def geometry(self, window):
        values = {}
        for line in self.xdo("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value) if value.lstrip("-").isdigit() else value
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def find_form(self, zoom=1):
        """Where the main form stands inside the main window (below its menu
        bar and toolbar): found from the drawing, the first row of the window
        with a long run of white and grid pixels, which ends at the drawing's
        right edge (its left has the axis' labels). Sets form_x, form_y."""
        wx, wy, ww, wh = self.geometry(self.main)
        px, py, pw, _ = self.rects["Picture1"]
        wanted = int(pw * zoom * 0.8)

        def found():
            shot = self.screen()
            for y in range(wy, min(wy + wh, shot.height)):
                row = shot.region((wx, y, min(ww, shot.width - wx), 1))[0]
                run = 0
                for i in range(0, len(row) + 3, 3):
                    if i < len(row) and tuple(row[i:i + 3]) in ((255, 255, 255), GRID_GREY):
                        run += 1
                        continue
                    if run >= wanted:
                        right = wx + i // 3
                        return right - round((px + pw) * zoom), y - round(py * zoom)
                    run = 0
            return None
        self.form_x, self.form_y = self.wait("the drawing inside the main window", found,
                                             WINDOW_WAIT)
        return self.form_x, self.form_y

    def at(self, name, zoom=1):
        """A widget's rectangle on the screen."""
        x, y, w, h = (round(v * zoom) for v in self.rects[name])
        return self.form_x + x, self.form_y + y, w, h

    def click(self, name):
        x, y, w, h = self.at(name)
        self.xdo("mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1")

    def type_into(self, name, text):
        self.click(name)
        # A window manager would give the window the keyboard on the click;
        # here nobody does unless asked.
        self.xdo("windowfocus", "--sync", self.main)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "20", text)

    def field(self, name):
        """A main-window field's text, as the user would copy it."""
        sentinel = "ruvaru2-e2e-" + secrets.token_hex(4)
        subprocess.run(["xclip", "-selection", "clipboard"], input=sentinel.encode(), env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        self.click(name)
        self.xdo("windowfocus", "--sync", self.main)
        self.xdo("key", "ctrl+a", "ctrl+c")

        def copied():
            out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env,
                                 capture_output=True, timeout=10).stdout.decode()
            return out if out != sentinel else None

        return self.wait(f"the text of {name} on the clipboard", copied, WINDOW_WAIT)

    def fields(self, *names):
        return tuple(self.field(n) for n in names)

    def on_drawing(self, cx, cy):
        """The screen pixel of a point of the drawing, in squares of its grid."""
        x, y, _, _ = self.at("Picture1")
        return int(x + (cx - LEFT) * SQUARE), int(y + (TOP - cy) * SQUARE)

    def drag(self, start, by, during=None):
        """Left button down at start, moved by `by` in two steps, up; during()
        runs with the button still held."""
        (x, y), (dx, dy) = start, by
        self.xdo("mousemove", "--sync", str(x), str(y), "mousedown", "1")
        self.xdo("mousemove", "--sync", str(x + dx // 2), str(y + dy // 2))
        self.xdo("mousemove", "--sync", str(x + dx), str(y + dy))
        if during:
            during()
        self.xdo("mouseup", "1")

    def save_screen(self, screen, name):
        """A screenshot taken earlier, as a PNG beside the others."""
        if not self.shots:
            return
        self.shot_number += 1
        path = os.path.join(self.shots, f"{self.shot_number:02d}-{name}.png")
        subprocess.run(["convert", "-size", f"{screen.width}x{screen.height}", "-depth", "8",
                        "rgb:-", path], input=screen.data, check=True)

    def box(self):
        """The open message box: a second Ruvaru2 window."""
        others = [w for w in self.windows() if w != self.main]
        return others[0] if others else None

    def wait_box(self, what):
        box = self.wait(what, self.box, RUN_WAIT)
        x, y, w, h = self.geometry(box)
        # It must have drawn itself: some dark text on it.
        self.wait(f"{what} to be drawn",
                 lambda: self.screen().count((x, y, w, h), dark) > 20, WINDOW_WAIT)
        return box

    def answer(self, key, what):
        # An unpaced run may ask its next question before a poll sees none
        # open: the answered box is gone once another, or none, is there.
        answered = self.box()
        self.xdo("key", key)
        self.wait(f"{what} to close on {key}", lambda: self.box() != answered, WINDOW_WAIT)

    def stop(self):
        for proc in (self.app, self.xvfb):
            if proc and proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                    proc.wait(10)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    os.killpg(proc.pid, signal.SIGKILL)
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- what a user does ---------------------------------------------------

    def run(self):
        self.start_x()
        # Unpaced: the runs below take no longer than they compute.
        self.start_program(pace=0)
        self.main = self.wait("the main window", lambda: (self.windows() or [None])[0], WINDOW_WAIT)
        self.main_x, self.main_y, width, height = self.geometry(self.main)
        if width < 792 or height < 559:
            raise Failure(f"the main window is {width} x {height}, smaller than its form")
        self.find_form()
        picture = self.at("Picture1")
        self.wait("the experiment grid on the drawing",
                 lambda: self.screen().count(picture, colour(GRID_GREY)) > 2000, WINDOW_WAIT)
        self.keep_shot("start")
        print("main window at", (self.main_x, self.main_y), "shows the grid")

        self.drag_the_bodies(picture)

        # T00 shorter than the signal's travel time: the warning comes over
        # the new scene, whose lines of sight are already drawn.
        self.type_into("Text18", "4")
        self.click("Command13")
        self.wait_box("the travel-time warning")
        if self.screen().count(picture, colour(SIGHT_LILAC)) < 50:
            raise Failure("the warning opened over a drawing without the new scene")
        self.keep_shot("warning")
        self.answer("Return", "the warning")
        print("the warning showed over the new scene and went with Return")

        # An automatic run, stopped by a click once its fronts show: the
        # bodies moving together, so that it runs on for long enough to be
        # stopped however fast it computes.
        self.type_into("Text1", "80")
        self.type_into("Text3", "10")
        self.type_into("Text18", "5")
        self.click("Command13")
        panel = self.at("picBox")
        panel = (panel[0], panel[1], self.rects["vsbScroll"][0], panel[3])
        legend_view = None
        self.click("Command1")
        self.wait("red signal fronts on the drawing",
                 lambda: self.screen().count(picture, colour(FRONT_RED)) > 100, RUN_WAIT)
        shot = self.screen()
        if shot.count(picture, colour(GRID_GREY)) < 1000:
            raise Failure("the grid is gone from the running experiment")
        legend_view = shot.region(panel)
        self.keep_shot("running")
        self.click("Command2")
        # The report runs far below the legend: the wheel scrolls the panel
        # past what the legend alone could reach.
        x, y, w, h = panel
        self.xdo("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
        for _ in range(10):
            self.xdo("click", "5")

        def scrolled_to_report():
            view = self.screen().region(panel)
            for shift in range(0, 120):
                if view[: h - shift] == legend_view[shift:]:
                    return False
            return sum(1 for row in view for i in range(0, len(row), 3)
                       if dark(row[i], row[i + 1], row[i + 2])) > 200

        self.wait("the report in the panel after the stop", scrolled_to_report, RUN_WAIT)
        self.keep_shot("report")
        print("the run showed grid and fronts, stopped, and its report scrolls into view")

        # Manual mode: the question after the first period, Yes by Return;
        # after the second, No by Escape, which ends the run with its report.
        self.click("Check1")
        self.click("Command1")
        self.wait_box("the question after period 1")
        shot = self.screen()
        if shot.count(picture, colour(FRONT_RED)) < 100 or \
                shot.count(picture, colour(GRID_GREY)) < 1000:
            raise Failure("the question opened over a drawing without grid and fronts")
        self.keep_shot("question")
        self.answer("Return", "the question after period 1")
        self.wait_box("the question after period 2")
        self.answer("Escape", "the question after period 2")
        print("the manual run asked after each period; Return went on, Escape stopped")

        # The calculator opens beside the main window, not over it.
        self.click("Command9")
        calculator = self.wait("the calculator",
                               lambda: self.named("^Калькулятор Ruvaru2 $"), WINDOW_WAIT)
        x, y, w, h = self.geometry(calculator)
        if x < self.main_x + width:
            raise Failure(f"the calculator at {x}, {y} covers the main window")
        self.keep_shot("calculator")
        print("the calculator opened right of the main window, at", (x, y))

        # "Выход": the program ends as soon as its last window has gone.
        if not {self.main, calculator} <= set(self.program_windows()):
            raise Failure("the program's windows cannot be told by its process id")
        self.click("Command16")
        gone = wait_for("every window to close",
                        lambda: time.monotonic() if not self.program_windows() else None,
                        WINDOW_WAIT)
        wait_for("the program to end", lambda: self.app.poll() is not None, WINDOW_WAIT)
        ended = time.monotonic() - gone
        if ended > EXIT_WITHIN:
            raise Failure(f"the program ended {ended:.2f} s after its last window closed")
        if self.app.returncode != 0:
            raise Failure(f"the program exited with status {self.app.returncode}")
        print(f"the program ended {ended:.3f} s after its last window closed")


    def drag_the_bodies(self, picture):
        """The receiver and the source's arrow dragged, each drop written into
        the fields as typed and the scene drawn again; Ctrl+Z takes both back;
        during a run a drag changes nothing and an arrival flashes the receiver."""
        for tool in ("xclip", "convert"):
            if not shutil.which(tool):
                skip(f"{tool} is not installed (tools/install-deps.sh installs it)")
        dot = self.field("Text1")[2]  # "86.60254" or "86,60254": the locale's separator
        typed = self.fields("Text1", "Text5", "Text4", "Text8")
        self.click("Command13")  # the default set-up: T00 = 5 s, arrows a period long
        receiver = self.on_drawing(86.60254 / 5, 50 / 5)
        before = self.screen()
        self.keep_shot("bodies-at-rest")

        # Two squares left and one down at ML 5: 10 m and 5 m, closer to the
        # source, so no travel-time warning.
        self.drag(receiver, (-2 * SQUARE, SQUARE),
                  during=lambda: self.keep_shot("dragging-the-receiver"))
        got = self.fields("Text1", "Text5")
        if got != (f"76{dot}6", "45"):
            raise Failure(f"the receiver dragged 10 m left and 5 m down reads X1n, Y1n = {got}")
        x, y = receiver
        mark = (x - 12, y - 12, 25, 25)
        moved_to = (x - 2 * SQUARE - 12, y + SQUARE - 12, 25, 25)
        after = self.screen()
        if before.region(mark) == after.region(mark) or \
                before.region(moved_to) == after.region(moved_to):
            raise Failure("the drawing did not change where the receiver was and went")
        self.keep_shot("receiver-dropped")

        # The source's arrow tip, T00 x VX2 = 50 m ahead of it: one square
        # right and two up over 5 s is 1 m/s and 2 m/s more.
        self.drag(self.on_drawing(20, 0), (SQUARE, -2 * SQUARE))
        got = self.fields("Text4", "Text8")
        if got != ("11", "2"):
            raise Failure(f"the source's arrow dragged reads VX2, VY2 = {got}")
        self.keep_shot("arrow-dropped")
        print("the drags wrote X1n, Y1n and VX2, VY2 as typed; the drawing changed")

        # Ctrl+Z on the drawing, not in a field, whose own undo it would be.
        for _ in range(2):
            self.xdo("mousemove", "--sync", *map(str, self.on_drawing(35, 12)), "click", "1")
            self.xdo("windowfocus", "--sync", self.main)
            self.xdo("key", "ctrl+z")
        got = self.fields("Text1", "Text5", "Text4", "Text8")
        if got != typed:
            raise Failure(f"two Ctrl+Z brought back {got}, not {typed}")
        print("Ctrl+Z twice brought the fields back:", got)

        # A run at 8 s a period with the receiver at rest, so that its marker
        # stays where it was typed.
        self.type_into("Text3", "0")
        self.click("Command13")
        for _ in range(5):
            self.xdo("key", "F2")
        self.click("Command1")
        self.wait("the run's first front",
                  lambda: self.screen().count(picture, colour(FRONT_RED)) > 100, RUN_WAIT)
        self.drag(receiver, (-2 * SQUARE, SQUARE),
                  during=lambda: self.keep_shot("drag-refused-in-a-run"))
        flash_area = (receiver[0] - 20, receiver[1] - 20, 41, 41)
        flashed = self.wait("the receiver's flash at the first arrival",
                            lambda: (lambda s: s if s.count(flash_area, colour(FLASH)) > 20
                                     else None)(self.screen()), RUN_WAIT)
        self.save_screen(flashed, "arrival-flash")
        self.click("Command2")
        got = self.fields("Text1", "Text5")
        if got != typed[:2]:
            raise Failure(f"a drag during the run changed X1n, Y1n to {got}")
        print("during the run a drag changed nothing; the receiver flashed at an arrival")

        # Back as the steps below expect it: unpaced, VX1 as typed at first.
        for _ in range(5):
            self.xdo("key", "F3")
        self.type_into("Text3", "6")
        self.xdo("mousemove", "--sync", *map(str, self.on_drawing(35, 12)), "click", "1")
        self.wait("every tooltip to close", lambda: self.box() is None, WINDOW_WAIT)


def arguments(description):
    """The options every desktop test takes."""
    parser = argparse.ArgumentParser(description=description.splitlines()[0])
    parser.add_argument("--program", required=True, help="the ruvaru2 executable")
    parser.add_argument("--form", required=True, help="src/ui/windows/form1.ui, for the widgets' places")
    parser.add_argument("--shots", help="a directory for screenshots of each stage")
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        print(f"FAILED: {args.program} is not an executable", file=sys.stderr)
        sys.exit(1)
    return args


def run_stage(session, stage, name=""):
    """Runs stage() on a started session and stops the session; on a failure
    keeps a screenshot, tells the failure with the program's output, and
    returns False."""
    try:
        stage()
        return True
    except Failure as failure:
        try:
            session.keep_shot("failure")
        except Exception:
            pass
        print(f"FAILED{f' ({name})' if name else ''}: {failure}", file=sys.stderr)
        log = os.path.join(session.tmp, "ruvaru2.log")
        if os.path.exists(log):
            with open(log) as f:
                sys.stderr.write(f.read())
        return False
    finally:
        session.stop()


def main():
    args = arguments(__doc__)
    session = Session(args.program, args.form, args.shots)
    if not run_stage(session, session.run):
        return 1
    print("PASSED")
    return 0

if __name__ == "__main__":
    sys.exit(main())
