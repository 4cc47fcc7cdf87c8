// SPDX-License-Identifier: GPL-3.0-or-later
// The tone on the default audio output, through Qt Multimedia.
#include "media/media_module.h"

#include <utility>

#include "tone/tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace ruvaru2::media {

namespace {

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
        finished_ = nullptr;
        if (sink_) sink_->stop();
    }

private:
    void Finish() {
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

std::unique_ptr<ToneSink> DefaultOutputSink() {
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    return std::make_unique<QtToneSink>(device);
}

}  // namespace ruvaru2::media
