// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace ruvaru2::headless {

// A stream buffer over a file descriptor that remembers why its first write
// failed, so the program can say what became of its output instead of
// exiting with success over a full disk or a closed stream. After a failure
// every later write fails too: nothing is written past a gap.
class FdOutput : public std::streambuf {
public:
    explicit FdOutput(int fd, std::size_t bufferSize = 1 << 16);
    ~FdOutput() override;
    FdOutput(const FdOutput&) = delete;
    FdOutput& operator=(const FdOutput&) = delete;

    // errno of the first failed write, 0 while all went out.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool Drain();

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

// The exit status once the output streams are checked: a stream that could
// not be written makes it at least a script error. A reader that went away
// (EPIPE) ends the run quietly; any other failure is one line on err. A
// failed err cannot say so and changes the status alone.
int CheckedExit(int status, FdOutput& out, const char* outName, std::ostream& err);

}  // namespace ruvaru2::headless
