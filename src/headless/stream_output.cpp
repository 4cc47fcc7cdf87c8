// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/stream_output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

#include <unistd.h>

#include "headless/run_script.h"

namespace ruvaru2::headless {

namespace {

// false with errno set when the bytes could not all be written.
bool WriteAll(int fd, const char* data, std::size_t size) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
    // interrupted call is repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, and callers need a nonzero one to remember the
        // failure.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

// At least one byte, since overflow stores a character after draining.
FdOutput::FdOutput(int fd, std::size_t bufferSize) : fd_(fd), buffer_(std::max<std::size_t>(bufferSize, 1)) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutput::~FdOutput() { Drain(); }

// setp only moves the pointers, so the bytes are still there to write. After an earlier error they
// are dropped.
bool FdOutput::Drain() {
    const std::size_t size = std::size_t(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (error_ != 0) return false;
    if (size > 0 && !WriteAll(fd_, buffer_.data(), size)) error_ = errno;
    return error_ == 0;
}

FdOutput::int_type FdOutput::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

// With 65536 bytes of buffer and 65000 used, 1000 more do not fit in 536: the buffer is drained
// and they are copied in. A piece of 65536 or more is written directly, after the drain to keep
// the order.
std::streamsize FdOutput::xsputn(const char* s, std::streamsize n) {
    if (error_ != 0) return 0;
    const std::size_t room = std::size_t(epptr() - pptr());
    if (std::size_t(n) <= room) {
        std::memcpy(pptr(), s, std::size_t(n));
        pbump(int(n));
        return n;
    }
    if (!Drain()) return 0;
    if (std::size_t(n) < buffer_.size()) {
        std::memcpy(pptr(), s, std::size_t(n));
        pbump(int(n));
        return n;
    }
    if (!WriteAll(fd_, s, std::size_t(n))) {
        error_ = errno;
        return 0;
    }
    return n;
}

int FdOutput::sync() { return Drain() ? 0 : -1; }

int CheckedExit(int status, FdOutput& out, const char* outName, std::ostream& err) {
    out.pubsync();
    // Raises 0 to 1 but keeps a step limit's 3.
    const int worst = std::max(status, kScriptError);
    if (out.Error() != 0 && out.Error() != EPIPE)
        err << "ruvaru2-run: cannot write " << outName << ": " << std::strerror(out.Error()) << '\n';
    err.flush();
    return out.Error() != 0 || !err ? worst : status;
}

}  // namespace ruvaru2::headless
