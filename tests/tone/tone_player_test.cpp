// SPDX-License-Identifier: GPL-3.0-or-later
// "Слушать" on a fake sink: what plays, stopping, and the message when
// there is no device to play on.
#include "ui/run/tone_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QAudioDevice>
#include <QMediaDevices>

#include "core/toolkit.h"
#include "engine/report_table.h"

#include "support/recording_dialogs.h"

namespace ruvaru2::ui {
namespace {

using tests::RecordingDialogs;

// What the fake sinks report, kept outside them because the factory gives each sink away and the
// test keeps no pointer to it. One log serves every sink made from it, so the counts add up over
// several presses.
struct SinkLog {
    int made = 0;
    int stops = 0;
    qsizetype bytes = 0;
    std::function<void()> finished;
};

class FakeSink : public ToneSink {
public:
    FakeSink(SinkLog& log, bool works) : log_(log), works_(works) {}
    // A refused start returns before the log is touched; an accepted one replaces the size and the
    // callback of the sink before it.
    bool Start(const QByteArray& pcm, std::function<void()> finished) override {
        if (!works_) return false;
        log_.bytes = pcm.size();
        log_.finished = std::move(finished);
        return true;
    }
    void Stop() override { ++log_.stops; }

private:
    SinkLog& log_;
    bool works_;
};

// The log is captured by reference and must outlive the factory and its sinks. `made` also counts
// sinks whose Start then fails.
ToneSinkFactory Fake(SinkLog& log, bool works = true) {
    return [&log, works] {
        ++log.made;
        return std::make_unique<FakeSink>(log, works);
    };
}

engine::LastReport TwoReceivedPeriods() {
    engine::LastReport r;
    r.T00 = 5;
    r.rows.resize(3);
    r.rows[0].dT = 4.5;
    r.rows[1].dT = 5.5;
    r.rows[2].dT = -10;  // stopped before its end arrived
    return r;
}

const std::string kNoDevice = "[Ruvaru2] Нет устройства вывода звука";

TEST(TonePlayer, WithoutADeviceSaysSo) {
    struct Case {
        const char* what;
        bool device, sinkWorks;
    };
    // Two ways to have no device: the factory gives no sink at all, or gives one whose Start
    // returns false. Both must end in the same message.
    for (const Case& c : {Case{"no output", false, false}, Case{"sink fails", true, false}}) {
        SCOPED_TRACE(c.what);
        RecordingDialogs dialogs;
        SinkLog log;
        const ToneSinkFactory none = [] { return nullptr; };
        TonePlayer player(dialogs, c.device ? Fake(log, c.sinkWorks) : none);
        player.Toggle(TwoReceivedPeriods());
        EXPECT_FALSE(player.Playing());
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNoDevice});
        // Pressed again it tries again rather than stopping nothing.
        player.Toggle(TwoReceivedPeriods());
        EXPECT_EQ(dialogs.messages.size(), 2u);
    }
}

TEST(TonePlayer, PlaysTheReportsToneAndAPressStopsIt) {
    RecordingDialogs dialogs;
    SinkLog log;
    TonePlayer player(dialogs, Fake(log));
    player.Toggle(TwoReceivedPeriods());
    EXPECT_TRUE(player.Playing());
    // Three equal blocks, 105840 bytes: the row with dT = -10 adds none, or there would be four
    // blocks, 141120 bytes.
    EXPECT_EQ(log.bytes, 3 * 17640 * 2);  // the sent tone and two received periods
    player.Toggle(TwoReceivedPeriods());
    EXPECT_FALSE(player.Playing());
    EXPECT_EQ(log.stops, 1);

    // Played to its end, the next press plays it again.
    player.Toggle(TwoReceivedPeriods());
    // The first press and this one each made a sink; the press that stopped made none.
    EXPECT_EQ(log.made, 2);
    // The test stands in for the device here, calling what the second sink was given at its start.
    log.finished();
    EXPECT_FALSE(player.Playing());
    player.Toggle(TwoReceivedPeriods());
    EXPECT_TRUE(player.Playing());
    EXPECT_EQ(log.made, 3);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(TonePlayer, TheRealOutputWithNoSoundServerGivesTheMessageAtOnce) {
    if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has an output";
    RecordingDialogs dialogs;
    TonePlayer player(dialogs);
    QElapsedTimer clock;
    clock.start();
    // No factory is passed, so the player's default one is tried. The time limit covers the whole
    // call, and the message must already be there when it returns.
    player.Toggle(TwoReceivedPeriods());
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNoDevice});
}

}  // namespace
}  // namespace ruvaru2::ui
