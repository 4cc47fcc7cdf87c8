// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "shell/outputs.h"

#include <QByteArray>

namespace ruvaru2::core {
class Dialogs;
}

namespace ruvaru2::engine {
struct LastReport;
}

namespace ruvaru2::ui {

// Plays 16-bit signed mono PCM at 44100 Hz in the background.
class ToneSink {
public:
    virtual ~ToneSink() = default;
    // Starts playing and returns at once; finished is called when the last
    // sample has played or the device gave up. False when the device
    // cannot play, and then nothing plays.
    virtual bool Start(const QByteArray& pcm, std::function<void()> finished) = 0;
    virtual void Stop() = 0;
};

// A sink on the default audio output, or none when there is no output.
using ToneSinkFactory = std::function<std::unique_ptr<ToneSink>()>;
std::unique_ptr<ToneSink> DefaultToneSink();

// "Слушать": plays the received tone of the last report, or stops it when it
// is playing. The window and a run go on while it plays.
class TonePlayer : public shell::Speakers {
public:
    explicit TonePlayer(core::Dialogs& dialogs, ToneSinkFactory factory = DefaultToneSink);
    ~TonePlayer() override;
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    void Toggle(const engine::LastReport& report) override;
    bool Playing() const { return playing_; }

private:
    core::Dialogs& dialogs_;
    ToneSinkFactory factory_;
    // Kept after it finishes: a sink is not deleted from its own callback.
    std::unique_ptr<ToneSink> sink_;
    bool playing_ = false;
};

}  // namespace ruvaru2::ui
