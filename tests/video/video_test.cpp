// SPDX-License-Identifier: GPL-3.0-or-later
// The animation of a known run as a player sees it: what ffprobe says of the
// MP4 and the GIF, and their last frames against the final Picture1.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

#include <sys/stat.h>

#include "labreport/tool_output.h"
#include "support/run_trace.h"
#include "video/recording.h"

namespace ruvaru2::tests {
namespace {

// The default experiment stopped once period 5 is tracked, recorded whole.
std::string RecordedRun(const std::filesystem::path& video, const std::filesystem::path& picture) {
    // The order matters: recording is opened and the stop at period 5 is registered before
    // Command1 is clicked, while the picture and the state are taken after the recording ends, so
    // they describe the finished run.
    return "set Text18 5\nclick Command13\nrecord " + video.string() +
           "\non period 5 click Command2\nclick Command1\nrecord stop\nsave Picture1 " +
           picture.string() + "\ndump state\n";
}

std::string ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// -count_frames makes ffprobe decode the stream, so nb_read_frames is a real count and not a
// header value. The output is one key=value per line, which Field picks apart.
std::string Probe(const std::filesystem::path& file, const std::string& entries) {
    return ToolOutput("ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=" +
                      entries + " -of default=nw=1 " + Quoted(file));
}

// Matching the name with its "=" from the start of the line keeps "width" from matching a longer
// key such as "coded_width". An absent key gives an empty string, on which std::stod and std::stoi
// throw.
std::string Field(const std::string& probe, const std::string& name) {
    std::istringstream lines(probe);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
    return {};
}

// The last frame decoded to PNG at the picture's size.
QImage LastFrame(const std::filesystem::path& video, int frames, const std::filesystem::path& png) {
    // The filter's n counts from 0, so the last of 301 frames is n = 300. The backslash keeps the
    // comma inside eq() from ending the select filter. Area scaling averages each 2x2 block of the
    // 1558x684 MP4 back into one pixel; a GIF frame already has the target size.
    ToolOutput("ffmpeg -v error -y -i " + Quoted(video) + " -vf \"select=eq(n\\," +
               std::to_string(frames - 1) + "),scale=779:342:flags=area\" -frames:v 1 " + Quoted(png));
    // If no PNG was written the image is null, and Psnr then returns 0.
    return QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
}

// Peak signal-to-noise ratio in dB over the three colour channels; higher is closer. An error of
// one level in every channel gives a mean square of 1, so about 48 dB.
double Psnr(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                sum += double(d) * d;
        }
    const double mse = sum / (3.0 * a.width() * a.height());
    // Identical images would divide by zero, so they get a finite score above the threshold used
    // here.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

struct Recorded {
    RunTrace run;
    double videoTime = 0;  // of the last refresh: pace x the conditional periods run
};

// Runs the whole script before returning; both output files are then on disk, in a directory the
// caller has to keep alive.
Recorded Record(const std::filesystem::path& video, const std::filesystem::path& picture,
                double pace) {
    headless::RunOptions options = TestOptions();
    options.pace = pace;
    Recorded r{RunScriptText(RecordedRun(video, picture), options)};
    const Json& state = r.run.Last("state");
    // The first refresh comes NC0 steps into the run.
    const double first = 20 * 1e-3;
    // With T = 10.02 and T00 = 2, five periods follow the first refresh, which at pace 2 makes 10
    // seconds of video.
    r.videoTime = pace * (state["T"].Num() - first) / state["T00"].Num();
    return r;
}

TEST(Animation, Mp4IsH264At30FramesOnThePacesClock) {
    // Two paces show that the length of the video follows the pace while the frame rate stays at
    // 30.
    for (const double pace : {2.0, 0.5}) {
        SCOPED_TRACE(pace);
        ScratchDir dir;
        const auto mp4 = dir / "run.mp4", png = dir / "final.png";
        const Recorded r = Record(mp4, png, pace);
        ASSERT_EQ(r.run.status, headless::kRanToEnd) << r.run.err;
        // The script stops the recording before it saves Picture1, so the first saved record is
        // the animation's.
        EXPECT_EQ(r.run.Records("saved")[0]["canvas"].Str(), "animation");
        const std::string probe =
            Probe(mp4, "codec_name,width,height,pix_fmt,r_frame_rate,nb_read_frames,duration");
        EXPECT_EQ(Field(probe, "codec_name"), "h264");
        EXPECT_EQ(Field(probe, "pix_fmt"), "yuv420p");
        // Every pixel as a square of two: even, and 4:2:0 keeps its colour.
        EXPECT_EQ(Field(probe, "width"), "1558");
        EXPECT_EQ(Field(probe, "height"), "684");
        EXPECT_EQ(Field(probe, "r_frame_rate"), "30/1");
        const double duration = std::stod(Field(probe, "duration"));
        // The video can only end on a frame boundary, hence a tolerance of one frame.
        EXPECT_NEAR(duration, r.videoTime, 1.0 / 30);
        const int frames = std::stoi(Field(probe, "nb_read_frames"));
        EXPECT_NEAR(frames / 30.0, duration, 1e-6);
        const QImage final(QString::fromStdString(png.string()));
        // H.264 with 4:2:0 colour is lossy, so the match is by closeness: 35 dB allows a mean
        // square error of about 20.6, or some 4.5 levels per channel.
        EXPECT_GE(Psnr(LastFrame(mp4, frames, dir / "last.png"), final.convertToFormat(QImage::Format_RGB32)),
                  35);
    }
}

TEST(Animation, GifHasTheSameFramesAndEndsOnTheFinalPicture) {
    ScratchDir dir;
    const auto gif = dir / "run.gif", png = dir / "final.png";
    const Recorded r = Record(gif, png, 2);
    ASSERT_EQ(r.run.status, headless::kRanToEnd) << r.run.err;
    const std::string probe = Probe(gif, "codec_name,width,height,nb_read_frames,duration");
    EXPECT_EQ(Field(probe, "codec_name"), "gif");
    EXPECT_EQ(Field(probe, "width"), "779");
    const int frames = std::stoi(Field(probe, "nb_read_frames"));
    // Frames fall at 0, 1/30, 2/30 and so on up to the last refresh, and the one at 0 adds the 1:
    // 10.02 s gives floor(300.6) + 1 = 301.
    EXPECT_EQ(frames, int(std::floor(r.videoTime * 30)) + 1);
    // GIF delays are whole hundredths of a second, so 1/30 s can't be stored exactly and only the
    // total is held to within a frame.
    EXPECT_NEAR(std::stod(Field(probe, "duration")), r.videoTime, 1.0 / 30);
    // Every colour of the picture has its own palette entry: the last frame
    // is the picture, pixel for pixel.
    const QImage last = LastFrame(gif, frames, dir / "last.png");
    // Both sides are brought to RGB32, since a QImage comparison also depends on the format.
    const QImage final = QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(last.size(), final.size());
    EXPECT_EQ(last, final);
}

TEST(Animation, NothingToRecordOrARefusedNameLeavesNoFile) {
    ScratchDir dir;
    struct Case {
        std::string script;
        int status;
        const char* err;
    };
    const std::string mp4 = (dir / "a.mp4").string();
    // In order: a recording stopped with no run, one still open when the script ends, an
    // unsupported extension, and a folder that doesn't exist. Only the last two end the script
    // with an error.
    const Case cases[] = {
        {"record " + mp4 + "\nrecord stop\n", headless::kRanToEnd, "nothing to record"},
        {"record " + mp4 + "\n", headless::kRanToEnd, "nothing to record"},
        {"record " + (dir / "a.avi").string() + "\n", headless::kScriptError, ".mp4 or .gif"},
        {"record " + (dir / "no" / "a.mp4").string() +
             "\nset Text18 5\nclick Command13\non period 2 click Command2\nclick Command1\n",
         headless::kScriptError, "cannot save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunTrace run = RunScriptText(c.script);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_TRUE(run.Records("saved").empty());
        // The cases share one directory, so a file left by one would fail those after it as well.
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

// A target that cannot be written is refused at the "record" line, before
// the run it would record, and is left as it was.
TEST(Animation, AnUnwritableTargetIsRefusedWhenTheRecordingStarts) {
    ScratchDir dir;
    const auto fifo = dir / "fifo.gif", readOnly = dir / "old.mp4", folder = dir / "folder.mp4";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    {
        std::ofstream(readOnly) << "old";
    }
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read);
    std::filesystem::create_directory(folder);
    struct Case {
        std::filesystem::path target;
        const char* reason;
    };
    const Case cases[] = {
        {fifo, "FIFO"},
        {readOnly, "доступ запрещен"},
        {folder, "это каталог"},
        {dir / "missing" / "a.mp4", "нет такого файла"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const RunTrace run = RunScriptText(
            "record " + c.target.string() + "\nset Text18 5\nclick Command13\nclick Command1\n");
        EXPECT_EQ(run.status, headless::kScriptError);
        EXPECT_EQ(run.err.rfind("line 1:", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // The run never started.
        EXPECT_TRUE(run.Records("print").empty());
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(std::filesystem::file_size(readOnly), 3u);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // Nothing was left beside the targets.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 3);
}

// At a pace so slow that each refresh is shown for seconds, the video is as
// long as before (the hour it is cut at) and ends on the final picture, but
// a picture is one frame of the file, shown for as long as it lasts.
TEST(Animation, ARefreshShownForManyFramesIsEncodedOnce) {
    for (const char* extension : {"gif", "mp4"}) {
        SCOPED_TRACE(extension);
        ScratchDir dir;
        const auto video = dir / (std::string("slow.") + extension), png = dir / "final.png";
        const Recorded r = Record(video, png, 2000);
        ASSERT_EQ(r.run.status, headless::kRanToEnd) << r.run.err;
        ASSERT_GT(r.videoTime, 3600);
        const std::string probe = Probe(video, "nb_read_frames,duration");
        EXPECT_NEAR(std::stod(Field(probe, "duration")), 3600, 1.0 / 30);
        // Each refresh lasts 8 s of video, 240 frames.
        const int frames = std::stoi(Field(probe, "nb_read_frames"));
        EXPECT_LE(frames, 3600 / 8 + 2);
        EXPECT_GE(frames, 3600 / 8 - 2);
    }
}

// The file grows beside its target while the recording goes on, and takes
// the target's place only at the end; given up, it leaves nothing.
TEST(Animation, TheFileIsWrittenBesideItsTargetAsItIsEncoded) {
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "given up");
        ScratchDir dir;
        const auto target = dir / "run.gif";
        {
            std::ofstream(target) << "old";
        }
        const auto others = [&] {
            std::vector<std::filesystem::path> found;
            for (const auto& e : std::filesystem::directory_iterator(dir.path()))
                if (e.path() != target) found.push_back(e.path());
            return found;
        };
        {
            video::Recording recording(target.string(), 2, 64, 32);
            QImage picture(64, 32, QImage::Format_RGB32), before;
            for (int k = 0; k < 40; ++k) {
                // A different picture each refresh, a refresh a frame.
                picture.fill(qRgb(k * 6, 255 - k * 6, 128));
                recording.Refresh(k * 5.0 / 60, 5, [&] { return before; });
                before = picture.copy();
            }
            // The encoder works on a thread of its own.
            for (int wait = 0; wait < 1000 && recording.Frames() < 30; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_GE(recording.Frames(), 30);
            const auto beside = others();
            ASSERT_EQ(beside.size(), 1u);
            // More than the header: the frames encoded so far.
            EXPECT_GT(std::filesystem::file_size(beside[0]), 2500u);
            EXPECT_EQ(std::filesystem::file_size(target), 3u);
            if (finished) recording.Finish(before);
        }
        EXPECT_TRUE(others().empty());
        if (finished) {
            EXPECT_EQ(ReadFileText(target).substr(0, 6), "GIF89a");
        } else {
            EXPECT_EQ(ReadFileText(target), "old");
        }
    }
}

}  // namespace
}  // namespace ruvaru2::tests
