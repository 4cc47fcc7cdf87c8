#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A class following the default experiment on a real X server.

The program starts with fresh settings (the default pace, 2 s a period) on a
1920 x 1080 Xvfb: the default experiment from F5 to its end message takes at
least 10 s and leaves the report of periods 1 to 9, the process sleeps while
it waits between frames, P pauses and resumes, Esc stops at once, Ctrl+=
widens the main window, a 200 % drawing is sharp, and closing the main window
with the calculator open ends the program.

Exits 77 (CTest's skip) with a line saying why when no X server can start.
"""

import ctypes
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_e2e as e2e  # noqa: E402

Failure = e2e.Failure
GRID_GREY = e2e.GRID_GREY
DEFAULT_RUN_AT_LEAST = 10.0
STOP_WITHIN = 0.1
WAIT_CPU_AT_MOST = 0.15
RUN_CPU_AT_MOST = 0.5
EXIT_WITHIN = 0.5


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def close_window(display, window):
    """The window's own close control, as a window manager sends it:
    WM_DELETE_WINDOW in a WM_PROTOCOLS client message."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

    dpy = x.XOpenDisplay(display.encode())
    if not dpy:
        raise Failure("cannot open the display to close a window")
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = int(window)
    event.client.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = 0  # CurrentTime
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(Event)]
    x.XSendEvent(dpy, int(window), 0, 0, ctypes.byref(event))
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XFlush(dpy)
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay(dpy)


class ClassSession(e2e.Session):
    # Tall enough for the main window at 200 %.
    SCREEN = "2560x1440x24"

    def picture_shot(self):
        return self.screen().region(self.at("Picture1"))

    def key(self, *keys):
        self.xdo("windowfocus", "--sync", self.main)
        self.xdo("key", *keys)

    def run(self):
        self.start_x()
        self.start_program()  # fresh settings: the default pace
        self.main = self.wait("the main window", lambda: (self.windows() or [None])[0],
                              e2e.WINDOW_WAIT)
        self.main_x, self.main_y, width, height = self.geometry(self.main)
        self.find_form()
        pid = self.app.pid
        picture = self.at("Picture1")
        self.wait("the grid", lambda: self.screen().count(picture, e2e.colour(GRID_GREY)) > 2000,
                  e2e.WINDOW_WAIT)

        # The default experiment at the default pace, F5 to its end message.
        self.key("F4")
        start = time.monotonic()
        cpu_start = cpu_seconds(pid)
        self.key("F5")
        time.sleep(4.0)
        self.keep_shot("default-pace-part-way")
        box = self.wait("the travel-time message", self.box, 120)
        took = time.monotonic() - start
        cpu = (cpu_seconds(pid) - cpu_start) / took
        print(f"the default run took {took:.1f} s to its message, using {cpu:.0%} of a core")
        if took < DEFAULT_RUN_AT_LEAST:
            raise Failure(f"the default run ended after {took:.1f} s")
        # The frames themselves cost what they cost unpaced; a busy wait
        # between them would take the whole core.
        if cpu > RUN_CPU_AT_MOST:
            raise Failure(f"the paced run used {cpu:.0%} of a core")
        self.keep_shot("end-message")
        self.answer("Return", "the message")
        # The report of periods 1 to 9 follows the message, as saved from its menu.
        report = self.saved_report()
        for i in range(1, 10):
            if f"обрабатываем сигналы условного периода № {i}\n" not in report:
                raise Failure(f"the report lacks period {i}")
        if "условного периода № 10\n" in report:
            raise Failure("the report has a block for period 10")
        self.keep_shot("report-after-message")
        print("the report of periods 1 to 9 follows the message")

        # The calculator opens beside the main window; the plot docks in the
        # main window, which makes room for it without covering the calculator.
        self.click("Command9")
        self.wait("the calculator", lambda: self.named("^Калькулятор Ruvaru2 $"), e2e.WINDOW_WAIT)
        self.key("F8")
        self.wait("the plot docked in the main window",
                  lambda: self.geometry(self.main)[2] > width + 200, e2e.WINDOW_WAIT)
        time.sleep(0.5)
        self.keep_shot("plot-docked-calculator-beside")
        boxes = {name: self.geometry(w) for name, w in
                 (("main", self.main), ("calculator", self.named("^Калькулятор Ruvaru2 $")))}
        print("windows:", boxes)

        def overlap(a, b):
            return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and \
                b[1] < a[1] + a[3]
        if overlap(boxes["main"], boxes["calculator"]):
            raise Failure("the main window with its plot covers the calculator")

        # P holds the run: the drawing stands still; P again and it moves.
        self.key("F5")
        time.sleep(1.5)
        self.key("p")
        time.sleep(0.3)
        held = self.picture_shot()
        cpu_start, wait_start = cpu_seconds(pid), time.monotonic()
        time.sleep(2.0)
        waiting = (cpu_seconds(pid) - cpu_start) / (time.monotonic() - wait_start)
        print(f"while the run waits, paused, the program uses {waiting:.0%} of a core")
        if waiting > WAIT_CPU_AT_MOST:
            raise Failure(f"the waiting program used {waiting:.0%} of a core")
        if self.picture_shot() != held:
            raise Failure("the drawing moved during the pause")
        self.key("p")
        self.wait("the run to go on", lambda: self.picture_shot() != held, 10)
        print("P paused the run and resumed it")

        # Esc at the slowest pace: the report comes at once.
        self.key("F2", "F2")  # 2 s -> 4 s -> 8 s a period
        self.key("F5")
        time.sleep(1.5)
        panel = self.at("picBox")
        before = self.screen().region(panel)
        probe = time.monotonic()
        self.screen()
        shot_time = time.monotonic() - probe
        pressed = time.monotonic()
        self.key("Escape")
        self.wait("the report after Esc", lambda: self.screen().region(panel) != before, 10)
        stopped = time.monotonic() - pressed - shot_time
        print(f"Esc stopped the run {stopped:.3f} s after the key (a screenshot takes "
              f"{shot_time:.3f} s)")
        if stopped > STOP_WITHIN:
            raise Failure(f"Esc took {stopped:.3f} s")

        # Ctrl+= makes the main window wider; at 200 % the drawing is sharp.
        # The right half of the drawing: where the screen has no room for the
        # calculator beside the zoomed window, it stands over the drawing's left.
        px, py, pw, ph = picture
        half = (px + 390, py, 389, ph)
        base = self.screen().count(half, e2e.colour(GRID_GREY))
        docked = self.geometry(self.main)[2]
        self.key("ctrl+equal")
        self.wait("a wider main window", lambda: self.geometry(self.main)[2] > docked, 10)
        print("Ctrl+= widened the main window to", self.geometry(self.main)[2:])
        self.key("ctrl+equal", "ctrl+equal", "ctrl+equal")
        self.wait("the drawing at 200 %",
                  lambda: self.geometry(self.main)[2] >= docked + 792, 10)
        # The form stays where it was under the menu bar and the toolbar.
        x, y, w, h = self.at("Picture1", zoom=2)
        big = (x + 2 * 390, y, 2 * 389, h)
        time.sleep(0.5)
        self.keep_shot("zoom-200")
        grey = self.screen().count(big, e2e.colour(GRID_GREY))
        ratio = grey / base
        print(f"grid pixels at 200 %: {grey}, at 100 %: {base} (x{ratio:.2f}; enlarged would be x4)")
        if not 1.5 < ratio < 3.0:
            raise Failure(f"the grid at 200 % has {ratio:.2f} times the pixels of 100 %")

        # Closing the main window with the calculator open ends the program.
        self.key("ctrl+0")
        self.wait("the main window at 100 %",
                  lambda: self.geometry(self.main)[2] < docked + 792 // 2, 10)
        self.click("Command9")
        self.wait("the calculator", lambda: self.named("^Калькулятор Ruvaru2 $"), e2e.WINDOW_WAIT)
        self.keep_shot("calculator-beside")
        asked = time.monotonic()
        os.environ["XAUTHORITY"] = self.env["XAUTHORITY"]
        close_window(self.env["DISPLAY"], self.main)
        e2e.wait_for("the program to end", lambda: self.app.poll() is not None, e2e.WINDOW_WAIT)
        ended = time.monotonic() - asked
        print(f"closing the main window ended the program in {ended:.3f} s")
        if ended > EXIT_WITHIN:
            raise Failure(f"the program ended {ended:.2f} s after its main window closed")

    def saved_report(self):
        """The report as its menu's "Сохранить отчёт…" writes it."""
        path = os.path.join(self.tmp, "report.txt")
        x, y, w, h = self.at("picBox")
        self.xdo("mousemove", "--sync", str(x + w // 3), str(y + h // 2), "click", "3")
        time.sleep(0.5)
        self.xdo("key", "Down", "Down", "Return")  # the second entry
        dialog = self.wait("the save dialog", lambda: self.named("Сохранить отчёт"), 20)
        self.xdo("windowfocus", "--sync", dialog)
        time.sleep(0.5)
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "10", path)
        self.xdo("key", "Return")
        self.wait("the saved report", lambda: os.path.exists(path) and os.path.getsize(path), 20)
        with open(path, encoding="utf-8") as f:
            return f.read().replace("\r\n", "\n")


def main():
    args = e2e.arguments(__doc__)
    session = ClassSession(args.program, args.form, args.shots)
    if not e2e.run_stage(session, session.run):
        return 1
    print("PASSED")
    return 0

if __name__ == "__main__":
    sys.exit(main())
