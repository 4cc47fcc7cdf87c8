// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "media/media.h"
#include "shell/outputs.h"

#include <QByteArray>

namespace ruvaru2::core {
class Dialogs;
}

namespace ruvaru2::engine {
struct LastReport;
}

namespace ruvaru2::ui {

// The audio output, the media module's on the desktop.
using ToneSink = media::ToneSink;
using ToneSinkFactory = std::function<std::unique_ptr<ToneSink>()>;

// "Слушать": plays the received tone of the last report, or stops it when it
// is playing. The window and a run go on while it plays.
class TonePlayer : public shell::Speakers {
public:
    explicit TonePlayer(core::Dialogs& dialogs, ToneSinkFactory factory = media::NewToneSink);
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
