// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/toolkit.h"
#include "engine/state.h"

namespace ruvaru2::tests {

// Stops the run at pump `limit`; the pumps before that one are quiet, as the
// runner's are between scheduled clicks, so the loop may count them off.
class StopAtPump : public core::EventPump {
public:
    StopAtPump(engine::ExperimentState& s, long limit) : limit(limit), s_(s) {}
    int PumpEvents() override {
        ++calls;
        if (++pumps == limit) s_.StopFlag = 1;
        return 1;
    }
    std::int64_t QuietPumps() override { return pumps < limit ? limit - pumps - 1 : 0; }
    void SkipQuietPumps(std::int64_t n) override { pumps += n; }

    long pumps = 0;  // called or counted off
    long calls = 0;  // called
    long limit;

private:
    engine::ExperimentState& s_;
};

}  // namespace ruvaru2::tests
