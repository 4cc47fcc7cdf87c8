// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in module that leaves a mark when it is loaded: its constructor
// runs at dlopen, before any check of its entry could refuse it.
#include <cstdlib>
#include <fstream>

namespace {

struct Marker {
    Marker() {
        if (const char* file = std::getenv("RUVARU2_TEST_MARKER")) std::ofstream(file) << "loaded\n";
    }
} const marker;

}  // namespace
