// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tone_player.h"

#include <utility>

#include "core/toolkit.h"
#include "engine/report_table.h"
#include "engine/texts.h"
#include "shell/texts.h"
#include "tone/tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace ruvaru2::ui {

namespace {

// Plays a report's tone in the background and lets the same command stop it. Toggle builds the
// samples, takes a new sink from the factory and hands it the PCM with a callback that clears
// playing_. The Qt sink feeds a QAudioSink from its own buffer and turns the device going idle or
// stopping into at most one call of that callback. A deliberate stop drops the callback first, so
// the caller updates its own state.
QAudioFormat ToneFormat() {
    QAudioFormat format;
    format.setSampleRate(tone::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// QAudioSink pulls the samples from a buffer through the event loop, so the
// window and a run's pumps keep it fed.
class QtToneSink : public ToneSink {
public:
    explicit QtToneSink(const QAudioDevice& device) : device_(device) {}
    ~QtToneSink() override { Stop(); }

    bool Start(const QByteArray& pcm, std::function<void()> finished) override {
        Stop();
        if (!device_.isFormatSupported(ToneFormat())) return false;
        sink_ = std::make_unique<QAudioSink>(device_, ToneFormat());
        // QBuffer takes no new data while it is open, so a second Start must close it first.
        buffer_.close();
        buffer_.setData(pcm);
        buffer_.open(QIODevice::ReadOnly);
        finished_ = std::move(finished);
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(),
                         [this](QAudio::State state) {
                             // Idle: the buffer has run dry, every sample played.
                             if (state == QAudio::IdleState || state == QAudio::StoppedState)
                                 Finish();
                         });
        sink_->start(&buffer_);
        if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
            finished_ = nullptr;
            sink_.reset();
            return false;
        }
        return true;
    }

    void Stop() override {
        // Cleared before the device stops: stopping can emit StoppedState, and Finish must then
        // find nothing to call.
        finished_ = nullptr;
        if (sink_) sink_->stop();
    }

private:
    void Finish() {
        // The exchange empties finished_ before sink_->stop() can re-enter here with StoppedState,
        // so done runs once.
        if (auto done = std::exchange(finished_, nullptr)) {
            sink_->stop();
            done();
        }
    }

    QAudioDevice device_;
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
    std::function<void()> finished_;
};

}  // namespace

// An empty pointer, not an exception, tells Toggle that there is no sound output, and Toggle then
// shows the message.
std::unique_ptr<ToneSink> DefaultToneSink() {
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    return std::make_unique<QtToneSink>(device);
}

TonePlayer::TonePlayer(core::Dialogs& dialogs, ToneSinkFactory factory)
    : dialogs_(dialogs), factory_(std::move(factory)) {}

TonePlayer::~TonePlayer() {
    // The callback captures this, so it is dropped before the members go.
    if (sink_) sink_->Stop();
}

void TonePlayer::Toggle(const engine::LastReport& report) {
    if (playing_) {
        // A stopped sink does not call back, so the flag is cleared here.
        playing_ = false;
        sink_->Stop();
        return;
    }
    const std::vector<std::int16_t> samples = tone::ToneSamples(report);
    // QAudioFormat::Int16 takes the samples in the machine's byte order.
    const QByteArray pcm(reinterpret_cast<const char*>(samples.data()),
                         qsizetype(samples.size() * sizeof(std::int16_t)));
    sink_ = factory_();
    if (!sink_ || !sink_->Start(pcm, [this] { playing_ = false; })) {
        sink_.reset();
        dialogs_.ShowMessage(core::Tr(shell::kNoAudioOutput), core::Tr(engine::kTitle2));
        return;
    }
    playing_ = true;
}

}  // namespace ruvaru2::ui
