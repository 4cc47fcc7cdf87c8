// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run/tone_player.h"

#include <utility>

#include "core/toolkit.h"
#include "engine/report_table.h"
#include "engine/texts.h"
#include "shell/texts.h"
#include "tone/tone.h"


namespace ruvaru2::ui {

// Turns the last report into 16-bit samples and plays them through a sink the factory makes afresh
// for each start; a toggle while it plays stops it. The sink's callback clears playing_, so the
// next toggle starts again.
TonePlayer::TonePlayer(core::Dialogs& dialogs, ToneSinkFactory factory)
    : dialogs_(dialogs), factory_(std::move(factory)) {}

TonePlayer::~TonePlayer() {
    if (sink_) sink_->Stop();
}

void TonePlayer::Toggle(const engine::LastReport& report) {
    if (playing_) {
        playing_ = false;
        // playing_ is set only after Start succeeded, so sink_ is not null here.
        sink_->Stop();
        return;
    }
    const std::vector<std::int16_t> samples = tone::ToneSamples(report);
    // QAudioFormat::Int16 takes the samples in the machine's byte order.
    const QByteArray pcm(reinterpret_cast<const char*>(samples.data()),
                         qsizetype(samples.size() * sizeof(std::int16_t)));
    // Destroys the sink kept from the previous play.
    sink_ = factory_();
    if (!sink_ || !sink_->Start(pcm, [this] { playing_ = false; })) {
        sink_.reset();
        dialogs_.ShowMessage(core::Tr(shell::kNoAudioOutput), core::Tr(engine::kTitle2));
        return;
    }
    playing_ = true;
}

}  // namespace ruvaru2::ui
