// SPDX-License-Identifier: GPL-3.0-or-later
// The animation on FFmpeg.
#include "headless/gui_outputs.h"

#include "video/recorder.h"

namespace ruvaru2::headless {

namespace {

class LinkedRecording : public GuiRecording {
public:
    // The two callbacks are taken by value and moved on into the recorder, while the picture is
    // passed by reference and stays the caller's.
    LinkedRecording(canvas::KeptImage& picture, std::function<std::uint64_t()> changes,
                    std::function<std::pair<double, double>()> clock)
        : recorder_(picture, std::move(changes), std::move(clock)) {}

    void Start(const std::string& path, double pace) { recorder_.Start(path, pace); }
    bool HasFrames() const override { return recorder_.HasFrames(); }
    void Sample() override { recorder_.Sample(); }
    void Stop() override { recorder_.Stop(); }

private:
    video::Recorder recorder_;
};

class LinkedVideo : public VideoOutputs {
public:
    std::unique_ptr<GuiRecording> Record(canvas::KeptImage& picture,
                                         std::function<std::uint64_t()> changes,
                                         std::function<std::pair<double, double>()> clock,
                                         const std::string& path, double pace) override {
        // Held by its concrete type because Start is not an override of the GuiRecording
        // interface. The recording is started before it is handed over, and if Start throws, the
        // unique_ptr destroys it and the caller gets none. On return, ownership passes to the
        // caller as a GuiRecording.
        auto recording =
            std::make_unique<LinkedRecording>(picture, std::move(changes), std::move(clock));
        recording->Start(path, pace);
        return recording;
    }
};

}  // namespace

VideoOutputs& LinkedVideoOutputs() {
    static LinkedVideo outputs;
    return outputs;
}

}  // namespace ruvaru2::headless
