// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's encoder on FFmpeg, in the media module.
#include "media/media_module.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/checked.h"

#include <QImage>

#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace ruvaru2::media {

namespace {

void Check(int rc, const char* what) {
    if (rc >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(rc, reason, sizeof reason);
    throw core::Failure(std::string(what) + ": " + reason);
}

constexpr int kIoBuffer = 1 << 16;

// Each pixel of the picture as a square of 2 x 2 in the MP4: H.264's 4:2:0
// keeps one colour for every such square, so a one-pixel red front or green
// curve keeps its colour instead of fading into the white around it.
constexpr int kMp4Scale = 2;
// The MP4's picture is made and converted this many rows at a time: a band
// of 2 x size kept instead of the whole picture at 4 times its size.
constexpr int kBandRows = 16;

// FFmpeg's muxer and encoder over the file, and the state between frames.
struct Ffmpeg {
    static constexpr int kFramesPerSecond = Encoder::kFramesPerSecond;

    Ffmpeg() = default;
    Ffmpeg(const Ffmpeg&) = delete;
    Ffmpeg& operator=(const Ffmpeg&) = delete;

    Container container;
    int pictureWidth, pictureHeight;  // as given
    int width, height;                // as encoded
    // The file, written as the muxer goes; it seeks back to finish its headers.
    int fd = -1;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    bool headerWritten = false, trailerWritten = false;
    QImage band;  // rows of the MP4's picture, at its width
    int frames = 0;
    // How long each picture sent is shown, by its timestamp.
    std::unordered_map<std::int64_t, std::int64_t> durations;
    // The GIF's colours: every colour a picture uses gets its own entry
    // while there is room, so the fronts and the curve keep theirs exactly.
    std::vector<std::uint32_t> palette;
    std::unordered_map<QRgb, std::uint8_t> entry;

    ~Ffmpeg() {
        // A muxer frees what it holds (the GIF's frame waiting for its
        // delay) only in its trailer, which a file given up still gets.
        if (headerWritten && !trailerWritten) av_write_trailer(format);
        sws_freeContext(scale);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) avformat_free_context(format);
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }

    static int Write(void* opaque, std::uint8_t* data, int size) {
        auto* d = static_cast<Ffmpeg*>(opaque);
        for (int done = 0; done < size;) {
            const ssize_t n = ::write(d->fd, data + done, std::size_t(size - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return AVERROR(n == 0 ? EIO : errno);
            done += int(n);
        }
        return size;
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* d = static_cast<Ffmpeg*>(opaque);
        if ((whence & ~AVSEEK_FORCE) == AVSEEK_SIZE) {
            struct stat st {};
            return ::fstat(d->fd, &st) == 0 ? std::int64_t(st.st_size) : AVERROR(errno);
        }
        const off_t at = ::lseek(d->fd, off_t(offset), whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(errno) : std::int64_t(at);
    }

    void Open() {
        // FFmpeg's notes on its own work would fill standard error; its
        // failures come back through the return codes.
        static std::once_flag quiet;
        std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
        const bool mp4 = container == Container::Mp4;
        Check(avformat_alloc_output_context2(&format, nullptr, mp4 ? "mp4" : "gif", nullptr),
              "no muxer");
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBuffer));
        if (!buffer) throw core::Failure("out of memory");
        io = avio_alloc_context(buffer, kIoBuffer, 1, this, nullptr, &Ffmpeg::Write, &Ffmpeg::Seek);
        if (!io) {
            av_free(buffer);
            throw core::Failure("out of memory");
        }
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;

        const AVCodec* encoder = mp4 ? avcodec_find_encoder_by_name("libx264") : nullptr;
        if (!encoder) encoder = avcodec_find_encoder(mp4 ? AV_CODEC_ID_H264 : AV_CODEC_ID_GIF);
        if (!encoder)
            throw core::Failure(mp4 ? "this FFmpeg has no H.264 encoder" : "this FFmpeg has no GIF encoder");
        codec = avcodec_alloc_context3(encoder);
        if (!codec) throw core::Failure("out of memory");
        codec->width = width;
        codec->height = height;
        codec->framerate = {kFramesPerSecond, 1};
        // A GIF counts in hundredths of a second: frames of 3, 3 and 4 of
        // them make 30 a second exactly.
        codec->time_base = mp4 ? AVRational{1, kFramesPerSecond} : AVRational{1, 100};
        codec->pix_fmt = mp4 ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_PAL8;
        if (mp4) {
            codec->gop_size = 2 * kFramesPerSecond;
            codec->thread_count = 1;
            codec->color_range = AVCOL_RANGE_MPEG;
            codec->colorspace = AVCOL_SPC_SMPTE170M;
            codec->color_primaries = AVCOL_PRI_SMPTE170M;
            codec->color_trc = AVCOL_TRC_SMPTE170M;
            // Thin coloured lines on white: a low CRF keeps them.
            av_opt_set(codec->priv_data, "preset", "superfast", 0);
            av_opt_set(codec->priv_data, "crf", "16", 0);
            av_opt_set(codec->priv_data, "tune", "animation", 0);
            // No B-frames and no frames held for the threads' sake: x264
            // would keep about thirty 2 MB frames, most of a recording's
            // memory, for a file a fifth smaller. Whole-pixel motion only:
            // the three half-pixel planes x264 keeps beside each frame it
            // rebuilds (a third of the memory left) buy next to nothing for
            // a drawing of whole pixels: the file is as large and as sharp.
            av_opt_set(codec->priv_data, "x264-params", "bframes=0:sync-lookahead=0:subme=0", 0);
        }
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(codec, encoder, nullptr), "the encoder did not open");
        stream = avformat_new_stream(format, nullptr);
        if (!stream) throw core::Failure("out of memory");
        stream->time_base = codec->time_base;
        stream->avg_frame_rate = {kFramesPerSecond, 1};
        Check(avcodec_parameters_from_context(stream->codecpar, codec), "no stream parameters");
        Check(avformat_write_header(format, nullptr), "the file header could not be written");
        headerWritten = true;

        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!frame || !packet) throw core::Failure("out of memory");
        frame->format = codec->pix_fmt;
        frame->width = width;
        frame->height = height;
        Check(av_frame_get_buffer(frame, 0), "no frame buffer");
        if (mp4) {
            // Point sampling takes each square's colour as it is.
            scale = sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                                   SWS_POINT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
            if (!scale) throw core::Failure("no colour conversion");
            band = QImage(width, kBandRows, QImage::Format_RGB32);
        } else {
            palette.reserve(256);
        }
    }

    void Drain() {
        for (;;) {
            const int rc = avcodec_receive_packet(codec, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return;
            Check(rc, "the encoder failed");
            // A picture repeated is one frame shown for longer: the GIF's
            // delay, the MP4's timestamps.
            if (const auto sent = durations.find(packet->pts); sent != durations.end()) {
                packet->duration = sent->second;
                durations.erase(sent);
            } else if (packet->duration == 0) {
                packet->duration = 1;
            }
            // The GIF muxer takes each delay from the next frame's time, and
            // the last one's from this option, else the delay before it.
            if (container == Container::Gif)
                av_opt_set_int(format->priv_data, "final_delay", packet->duration, 0);
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av_interleaved_write_frame(format, packet);
            av_packet_unref(packet);
            Check(written, "a frame could not be written");
        }
    }

    std::uint8_t Entry(QRgb c) {
        c |= 0xff000000u;
        const auto found = entry.find(c);
        if (found != entry.end()) return found->second;
        std::uint8_t k = 0;
        if (palette.size() < 256) {
            k = std::uint8_t(palette.size());
            palette.push_back(c);
        } else {
            // No room: the nearest colour there is.
            long best = -1;
            for (std::size_t j = 0; j < palette.size(); ++j) {
                const long dr = qRed(c) - qRed(palette[j]), dg = qGreen(c) - qGreen(palette[j]),
                           db = qBlue(c) - qBlue(palette[j]);
                const long d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
                if (best < 0 || d < best) best = d, k = std::uint8_t(j);
            }
        }
        entry.emplace(c, k);
        return k;
    }

    void Fill(const QImage& picture) {
        Check(av_frame_make_writable(frame), "no frame buffer");
        const QImage rgb = picture.format() == QImage::Format_RGB32
                               ? picture
                               : picture.convertToFormat(QImage::Format_RGB32);
        const int w = std::min(rgb.width(), pictureWidth), h = std::min(rgb.height(), pictureHeight);
        if (container == Container::Mp4) {
            const std::uint8_t* source[] = {band.constBits()};
            const int stride[] = {int(band.bytesPerLine())};
            // Each band in turn, top to bottom, as the converter takes slices.
            for (int top = 0; top < height; top += kBandRows) {
                const int rows = std::min(kBandRows, height - top);
                for (int r = 0; r < rows; r += kMp4Scale) {
                    const int y = (top + r) / kMp4Scale;
                    auto* out = reinterpret_cast<QRgb*>(band.scanLine(r));
                    int x = 0;
                    if (y < h) {
                        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                        for (; x < w; ++x) out[2 * x] = out[2 * x + 1] = in[x];
                    }
                    // Beyond a smaller picture: white.
                    std::fill(out + 2 * x, out + width, QRgb(0xffffffffu));
                    std::memcpy(band.scanLine(r + 1), out, std::size_t(width) * 4);
                }
                sws_scale(scale, source, stride, top, rows, frame->data, frame->linesize);
            }
            return;
        }
        QRgb last = 0;
        std::uint8_t lastEntry = Entry(rgb.pixel(0, 0));
        last = rgb.pixel(0, 0) | 0xff000000u;
        for (int y = 0; y < height; ++y) {
            std::uint8_t* out = frame->data[0] + std::ptrdiff_t(y) * frame->linesize[0];
            const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(std::min(y, h - 1)));
            for (int x = 0; x < width; ++x) {
                const QRgb c = in[std::min(x, w - 1)] | 0xff000000u;
                if (c != last) last = c, lastEntry = Entry(c);
                out[x] = lastEntry;
            }
        }
        auto* colours = reinterpret_cast<std::uint32_t*>(frame->data[1]);
        std::fill(colours, colours + 256, 0xff000000u);
        std::copy(palette.begin(), palette.end(), colours);
    }

    std::int64_t Pts(int n) const {
        return container == Container::Mp4 ? n : std::llround(n * 100.0 / kFramesPerSecond);
    }
};

class FfmpegFileEncoder final : public Encoder {
public:
    FfmpegFileEncoder(Container container, int width, int height, int fd) {
        if (width <= 0 || height <= 0) throw core::Failure("the picture has no pixels");
        d_.fd = fd;
        d_.container = container;
        d_.pictureWidth = width;
        d_.pictureHeight = height;
        const bool mp4 = container == Container::Mp4;
        d_.width = mp4 ? kMp4Scale * width : width;
        d_.height = mp4 ? kMp4Scale * height : height;
        d_.Open();
    }

    void Add(const QImage& picture, int count) override {
        if (count <= 0 || picture.isNull()) return;
        d_.Fill(picture);
        const std::int64_t pts = d_.Pts(d_.frames);
        d_.frames += count;
        d_.frame->pts = pts;
        d_.durations[pts] = d_.Pts(d_.frames) - pts;
        Check(avcodec_send_frame(d_.codec, d_.frame), "the encoder refused a frame");
        d_.Drain();
    }

    void Finish() override {
        if (d_.frames == 0) throw core::Failure("nothing was recorded");
        Check(avcodec_send_frame(d_.codec, nullptr), "the encoder could not finish");
        d_.Drain();
        d_.trailerWritten = true;
        Check(av_write_trailer(d_.format), "the file could not be finished");
        avio_flush(d_.io);
        if (d_.io->error < 0) Check(d_.io->error, "the file could not be written");
    }

    int Frames() const override { return d_.frames; }

private:
    Ffmpeg d_;
};

}  // namespace

std::unique_ptr<Encoder> FfmpegEncoder(Container container, int width, int height, int fd) {
    return std::make_unique<FfmpegFileEncoder>(container, width, height, fd);
}

}  // namespace ruvaru2::media
