// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program as a user's X server sees it, watched through the
// DAMAGE extension on the display in $DISPLAY (an Xvfb): the time from fork
// to the first drawing in its window and the memory it then holds, against
// a bare Qt Widgets window and one showing a line of text in a label, each
// measured the same way in turn; and how often its window is drawn to
// during a run, unpaced and paced, with the CPU it takes.
// The bare window is measured a second time linked with the libraries the
// program links (Qt Charts, Multimedia, Print Support, Svg, FFmpeg), which
// tells the loading of those from the program's own start. Wake-ups are
// the times any of the program's threads went to sleep and was woken.
// Targets: first paint within 1.2x the bare window (the window with a label
// tells what text alone costs); 35 MB resident after start; at most 70
// paints a second during an unpaced run; paced at 0,5 s a period, at most
// 3 % of a core and 130 wake-ups a second.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

using Clock = std::chrono::steady_clock;
using ruvaru2::bench::Median;

std::string DesktopPath() {
    // Another build's program may be measured in its place, for a before.
    const char* other = std::getenv("RUVARU2_DESKTOP");
    return other && *other ? other : RUVARU2_DESKTOP_PATH;
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The screen: top-level windows mapped, and whether anything was drawn since
// the last look.
class Screen {
public:
    Screen() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) return;
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            XCloseDisplay(display_);
            display_ = nullptr;
            return;
        }
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        // Level "non-empty": one event each time drawing starts after a
        // Subtract, so a burst of rectangles from one repaint counts once.
        damage_ = XDamageCreate(display_, root_, XDamageReportNonEmpty);
        XSync(display_, False);
    }
    ~Screen() {
        if (display_) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }

    // Forgets what was mapped and drawn so far.
    void Reset() {
        Watch(0);
        mapped_ = 0;
        draws_ = 0;
    }

    // Handles events for `seconds`; returns early once `until` holds.
    template <class Until>
    void Watch(double seconds, Until until) {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(seconds));
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && event.xmap.event == root_ &&
                    !event.xmap.override_redirect && !mapped_) {
                    mapped_ = event.xmap.window;
                } else if (event.type == damageEvent_ + XDamageNotify) {
                    XDamageSubtract(display_, damage_, None, None);
                    XFlush(display_);
                    if (mapped_) {
                        ++draws_;
                        const Clock::time_point now = Clock::now();
                        longestGap_ = std::max(
                            longestGap_, std::chrono::duration<double>(now - lastDraw_).count());
                        lastDraw_ = now;
                    }
                }
                if (until()) return;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0) return;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, int(left.count()));
        }
    }
    void Watch(double seconds) {
        Watch(seconds, [] { return false; });
    }

    Window mapped() const { return mapped_; }
    long draws() const { return draws_; }
    // The longest time without a drawing since the last ResetGap, seconds.
    double LongestGap() {
        return std::max(longestGap_, std::chrono::duration<double>(Clock::now() - lastDraw_).count());
    }
    void ResetGap() {
        lastDraw_ = Clock::now();
        longestGap_ = 0;
    }

    // The window's top-left corner on the screen.
    bool Origin(int& x, int& y) {
        Window child;
        return mapped_ && XTranslateCoordinates(display_, mapped_, root_, 0, 0, &x, &y, &child);
    }

private:
    Display* display_ = nullptr;
    Window root_ = 0;
    Damage damage_ = 0;
    int damageEvent_ = 0;
    Window mapped_ = 0;
    long draws_ = 0;
    Clock::time_point lastDraw_{};
    double longestGap_ = 0;
};

// A program on the screen, in a settings directory of its own.
class Child {
public:
    // pace: the seconds a period remembered from an earlier start (0 for
    // "без задержки"); negative for none remembered. file: an experiment
    // to open at start, if any.
    Child(const std::string& program, double pace = -1, const std::string& file = {}) {
        config_ = std::filesystem::temp_directory_path() /
                  ("ruvaru2-desktop-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(config_);
        std::filesystem::create_directories(config_ / "ruvaru2");
        if (pace >= 0)
            std::ofstream(config_ / "ruvaru2" / "io.github.ruvaru2.Ruvaru2.conf")
                << "[view]\npace=" << pace << "\n";
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
            unsetenv("QT_QPA_PLATFORM");
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            if (file.empty())
                execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            else
                execl(program.c_str(), program.c_str(), file.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        std::filesystem::remove_all(config_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool ok() const { return pid_ > 0; }
    Clock::time_point started() const { return started_; }

    // Resident and proportional set sizes, MB.
    void Memory(double& rss, double& pss) const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/smaps_rollup");
        rss = pss = 0;
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string key;
            double kb = 0;
            if (!(fields >> key >> kb)) continue;
            if (key == "Rss:") rss = kb / 1024;
            if (key == "Pss:") pss = kb / 1024;
        }
    }
    // CPU seconds used so far, user and system.
    double CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string all((std::istreambuf_iterator<char>(in)), {});
        std::istringstream fields(all.substr(all.rfind(')') + 2));
        std::string f;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> f; ++i) {
            if (i == 14) utime = std::stol(f);
            if (i == 15) stime = std::stol(f);
        }
        return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    }
    // Times any of its threads has gone to sleep and been woken, so far.
    long Wakeups() const {
        long n = 0;
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
            std::ifstream in(task.path() / "status");
            for (std::string line; std::getline(in, line);)
                if (line.rfind("voluntary_ctxt_switches:", 0) == 0) n += std::stol(line.substr(24));
        }
        return n;
    }

private:
    std::filesystem::path config_;
    Clock::time_point started_;
    pid_t pid_ = -1;
};

struct Start {
    bool ok = false;
    double seconds = 0;  // fork to the first drawing in its window
    double rss = 0, pss = 0;  // MB, a second after that
};

Start StartOnce(Screen& screen, const std::string& program) {
    Start s;
    screen.Reset();
    Child child(program);
    screen.Watch(20, [&] { return screen.draws() > 0; });
    if (!child.ok() || screen.draws() == 0) return s;
    s.seconds = Seconds(child.started());
    screen.Watch(1.0);
    child.Memory(s.rss, s.pss);
    s.ok = true;
    return s;
}

void Summary(benchmark::State& state, const std::string& name, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    state.counters[name + "_min"] = v.front();
    state.counters[name + "_med"] = Median(v);
    state.counters[name + "_max"] = v.back();
}

// The program, the bare window and the window with a label in turn, once
// each an iteration. RUVARU2_DESKTOP_BEFORE=path measures another build's
// program in the same turns, for a before and after in one run.
void BM_StartVsBareWindow(benchmark::State& state) {
    Screen screen;
    if (!screen.ok()) {
        state.SkipWithError("no X display with DAMAGE in $DISPLAY");
        return;
    }
    const std::string program = DesktopPath();
    const char* beforeEnv = std::getenv("RUVARU2_DESKTOP_BEFORE");
    const std::string before = beforeEnv ? beforeEnv : "";
    // The page cache warmed for all.
    for (const std::string& p : {program, std::string(MINIMAL_WINDOW_PATH),
                                 std::string(LABEL_WINDOW_PATH), std::string(LINKED_WINDOW_PATH)})
        StartOnce(screen, p);
    if (!before.empty()) StartOnce(screen, before);
    std::vector<double> ms, bareMs, ratio, rss, bareRss, pss, barePss, linkedMs, linkedRss;
    std::vector<double> labelMs, labelRatio, labelRss, beforeMs, beforeRss;
    for (auto _ : state) {
        const Start a = StartOnce(screen, program);
        const Start b = StartOnce(screen, MINIMAL_WINDOW_PATH);
        const Start l = StartOnce(screen, LABEL_WINDOW_PATH);
        const Start c = StartOnce(screen, LINKED_WINDOW_PATH);
        const Start p = before.empty() ? Start{true} : StartOnce(screen, before);
        if (!a.ok || !b.ok || !l.ok || !c.ok || !p.ok) {
            state.SkipWithError("a window never showed");
            return;
        }
        ms.push_back(a.seconds * 1e3), bareMs.push_back(b.seconds * 1e3);
        ratio.push_back(a.seconds / b.seconds);
        labelMs.push_back(l.seconds * 1e3), labelRatio.push_back(a.seconds / l.seconds);
        rss.push_back(a.rss), bareRss.push_back(b.rss), labelRss.push_back(l.rss);
        pss.push_back(a.pss), barePss.push_back(b.pss);
        linkedMs.push_back(c.seconds * 1e3), linkedRss.push_back(c.rss);
        if (!before.empty()) beforeMs.push_back(p.seconds * 1e3), beforeRss.push_back(p.rss);
        state.SetIterationTime(a.seconds);
    }
    Summary(state, "ms", ms);
    Summary(state, "bare_ms", bareMs);
    Summary(state, "ratio", ratio);
    Summary(state, "label_ms", labelMs);
    Summary(state, "label_ratio", labelRatio);
    Summary(state, "RSS_MB", rss);
    Summary(state, "bare_RSS_MB", bareRss);
    Summary(state, "label_RSS_MB", labelRss);
    Summary(state, "linked_ms", linkedMs);
    state.counters["linked_RSS_MB_med"] = Median(linkedRss);
    state.counters["PSS_MB_med"] = Median(pss);
    state.counters["bare_PSS_MB_med"] = Median(barePss);
    if (!before.empty()) {
        Summary(state, "before_ms", beforeMs);
        Summary(state, "before_RSS_MB", beforeRss);
    }
}
BENCHMARK(BM_StartVsBareWindow)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// An experiment file with the given set lines, opened by the program at
// its start, so the benchmark needs no place of any control on the screen.
std::filesystem::path ExperimentFile(const std::string& name, const std::string& sets) {
    const auto file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file) << "# Ruvaru2\n" << sets;
    return file;
}

// Keys to the program's main window; no window manager is needed.
void Keys(Window window, const std::string& keys) {
    const std::string command =
        "xdotool windowfocus --sync " + std::to_string(window) + " key " + keys;
    if (std::system(command.c_str()) != 0) {}
}

// Draws a second during a run, with its CPU and wake-ups, over `watch`
// seconds from its second second: a run that lasts past the watch, such as
// the bodies moving together (X1n 80, VX1 10) paced, or the default
// experiment, which ends about 5 s after its start at 0,5 s a period (its
// message box is not in the watch).
void RunPaints(benchmark::State& state, double pace, const std::string& sets, double watch) {
    Screen screen;
    if (!screen.ok()) {
        state.SkipWithError("no X display with DAMAGE in $DISPLAY");
        return;
    }
    const auto file = ExperimentFile("ruvaru2-bench-run.r2s", sets);
    std::vector<double> rate, cpu, wakeups;
    for (auto _ : state) {
        screen.Reset();
        Child child(DesktopPath(), pace, file.string());
        screen.Watch(20, [&] { return screen.draws() > 0; });
        if (!child.ok() || screen.draws() == 0) {
            state.SkipWithError("the main window never showed");
            return;
        }
        screen.Watch(0.5);
        Keys(screen.mapped(), "F4 sleep 0.3 key F5");
        screen.Watch(1.0);
        const long before = screen.draws();
        const double cpuBefore = child.CpuSeconds();
        const long wakeupsBefore = child.Wakeups();
        const auto from = Clock::now();
        screen.Watch(watch);
        const double seconds = Seconds(from);
        rate.push_back(double(screen.draws() - before) / seconds);
        cpu.push_back((child.CpuSeconds() - cpuBefore) / seconds * 100);
        wakeups.push_back(double(child.Wakeups() - wakeupsBefore) / seconds);
        Keys(screen.mapped(), "Escape");
        screen.Watch(0.3);
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove(file);
    Summary(state, "paints_per_s", rate);
    Summary(state, "cpu_percent", cpu);
    Summary(state, "wakeups_per_s", wakeups);
}

constexpr const char* kTogether = "set Text1 80\nset Text3 10\n";

// The run that fills the drawing log (X1n 80, VX1 10, Step 1E-4, T00 5),
// from an experiment file, F4 and F5: the longest time the window went
// without a drawing while its first bake falls in the watch, 17 s in at
// 0,5 s a period, 5 s in unpaced (target: 50 ms or less).
void CliffGap(benchmark::State& state, double pace, double watch) {
    Screen screen;
    if (!screen.ok()) {
        state.SkipWithError("no X display with DAMAGE in $DISPLAY");
        return;
    }
    const auto file = ExperimentFile("ruvaru2-bench-cliff.r2s",
                                     "set Text1 80\nset Text3 10\nset Text9 1E-4\nset Text18 5\n");
    std::vector<double> gaps;
    for (auto _ : state) {
        screen.Reset();
        Child child(DesktopPath(), pace, file.string());
        screen.Watch(20, [&] { return screen.draws() > 0; });
        if (!child.ok() || screen.draws() == 0) {
            state.SkipWithError("the main window never showed");
            return;
        }
        screen.Watch(0.5);
        Keys(screen.mapped(), "F4 sleep 0.3 key F5");
        screen.Watch(0.5);
        screen.ResetGap();
        const auto from = Clock::now();
        screen.Watch(watch);
        gaps.push_back(screen.LongestGap() * 1e3);
        state.SetIterationTime(Seconds(from));
    }
    std::filesystem::remove(file);
    Summary(state, "longest_gap_ms", gaps);
}

void BM_CliffLongestGapPaced(benchmark::State& state) { CliffGap(state, 0.5, 20); }
BENCHMARK(BM_CliffLongestGapPaced)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CliffLongestGapUnpaced(benchmark::State& state) { CliffGap(state, 0, 8); }
BENCHMARK(BM_CliffLongestGapUnpaced)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Unpaced the bodies moving together end within a second; at Step 1E-4
// the same run lasts past the watch.
void BM_UnpacedRunPaints(benchmark::State& state) {
    RunPaints(state, 0, "set Text1 80\nset Text3 10\nset Text9 1E-4\nset Text18 5\n", 2);
}
BENCHMARK(BM_UnpacedRunPaints)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PacedRunPaints(benchmark::State& state) { RunPaints(state, 0.5, kTogether, 4); }
BENCHMARK(BM_PacedRunPaints)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The default experiment at 0,5 s a period (its own inputs, the set-up by F4).
void BM_PacedDefaultRun(benchmark::State& state) { RunPaints(state, 0.5, "", 3); }
BENCHMARK(BM_PacedDefaultRun)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
