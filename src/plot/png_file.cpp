// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/png_file.h"

#include <algorithm>
#include <cstdint>
#include <latch>
#include <new>
#include <vector>

#include <zlib.h>

#include <QImage>
#include <QThreadPool>
#include <QtEndian>

namespace ruvaru2::plot {

namespace {

void Put32(QByteArray& out, std::uint32_t value) {
    const quint32 big = qToBigEndian(quint32(value));
    out.append(reinterpret_cast<const char*>(&big), 4);
}

// Length, type, data and the CRC of type and data.
void Chunk(QByteArray& out, const char (&type)[5], const char* data, qsizetype size) {
    Put32(out, std::uint32_t(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    // zlib's CRC-32 is the one PNG chunks carry.
    Put32(out, std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(out.constData() + start),
                                     std::size_t(out.size() - start))));
}

// Qt's AVX drawing (the image's fill, the painter) leaves the upper halves
// of the vector registers in use, and zlib, built for SSE2, then deflates at
// half its speed (6 ms against 3 ms for the plot) until they are cleared.
void ClearUpperVectorHalves() {
#if defined(__GNUC__) && defined(__x86_64__)
    if (__builtin_cpu_supports("avx"))
        __asm__ volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6",
                         "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14",
                         "xmm15");
#endif
}

// The rows are made and deflated in this many bands side by side, each
// primed with the 32 KB before it, as pigz does: a back reference may reach
// into the band before, and the bands' streams, each ended on a byte by a
// sync flush, join into one. A fixed count, so that the file is the same on
// any machine, whichever thread makes a band.
constexpr int kBands = 4;
constexpr qsizetype kWindow = 32 * 1024;

// The RGB32 pixels a band reads, taken once on the calling thread.
struct Pixels {
    const uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    qsizetype RowBytes() const { return 1 + 3 * qsizetype(width); }  // filter type, RGB
};

struct Band {
    int first = 0, end = 0;  // its rows
    bool last = false;
    std::vector<Bytef> deflated;
    uLong adler = 1;
    bool ok = false;
};

// Row y as PNG data: filter type 0 (none), then each pixel's red, green, blue.
void PutRow(const Pixels& pixels, int y, Bytef* out) {
    const auto* in = reinterpret_cast<const QRgb*>(pixels.bits + pixels.bytesPerLine * y);
    *out++ = 0;
    for (int x = 0; x < pixels.width; ++x) {
        const QRgb p = in[x];
        out[0] = Bytef(p >> 16);
        out[1] = Bytef(p >> 8);
        out[2] = Bytef(p);
        out += 3;
    }
}

void Deflate(const Pixels& pixels, Band& band, int level) {
    ClearUpperVectorHalves();
    // The band's rows after as many rows before as the dictionary takes.
    const qsizetype rowBytes = pixels.RowBytes();
    const int before = int(std::min<qsizetype>(band.first, (kWindow + rowBytes - 1) / rowBytes));
    std::vector<Bytef> rows(std::size_t(rowBytes * (before + band.end - band.first)));
    for (int y = band.first - before; y < band.end; ++y)
        PutRow(pixels, y, rows.data() + rowBytes * (y - band.first + before));
    const Bytef* start = rows.data() + rowBytes * before;
    const qsizetype size = rowBytes * (band.end - band.first);
    const qsizetype primed = std::min(rowBytes * before, kWindow);
    band.adler = adler32_z(1, start, std::size_t(size));

    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    bool ok = primed == 0 || deflateSetDictionary(&z, start - primed, uInt(primed)) == Z_OK;
    // Room for the worst case and the sync flush's empty block.
    band.deflated.resize(deflateBound(&z, uLong(size)) + 64);
    z.next_in = const_cast<Bytef*>(start);
    z.avail_in = uInt(size);
    z.next_out = band.deflated.data();
    z.avail_out = uInt(band.deflated.size());
    const int result = deflate(&z, band.last ? Z_FINISH : Z_SYNC_FLUSH);
    ok = ok && z.avail_in == 0 && z.avail_out > 0 && result == (band.last ? Z_STREAM_END : Z_OK);
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
    band.ok = ok;
}

// Out of memory leaves the band not ok, and the save fails as any other:
// thrown on a pool thread it would end the program, and here it would leave
// the other bands' threads with the pixels gone.
void DeflateBand(const Pixels& pixels, Band& band, int level) noexcept {
    try {
        Deflate(pixels, band, level);
    } catch (const std::bad_alloc&) {
        band.ok = false;
    }
}

// The image's rows as a zlib stream: header, the bands' data, Adler-32.
QByteArray ZlibStream(const QImage& image, int level) {
    const Pixels pixels{image.constBits(), image.bytesPerLine(), image.width()};
    const int height = image.height();
    const int count = std::min(kBands, height);
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        Band& band = bands[std::size_t(k)];
        band.first = height * k / count;
        band.end = height * (k + 1) / count;
        band.last = k == count - 1;
    }
    // The first band here, the others on the pool's threads where it has one
    // free.
    std::latch done(count - 1);
    for (int k = 1; k < count; ++k) {
        Band* band = &bands[std::size_t(k)];
        const auto task = [&pixels, band, level, &done] {
            DeflateBand(pixels, *band, level);
            done.count_down();
        };
        if (!QThreadPool::globalInstance()->tryStart(task)) task();
    }
    DeflateBand(pixels, bands[0], level);
    done.wait();

    const int flags = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;  // as zlib's own
    unsigned header = (Z_DEFLATED + ((MAX_WBITS - 8) << 4)) << 8 | unsigned(flags) << 6;
    header += 31 - header % 31;
    QByteArray stream;
    qsizetype size = 6;
    for (const Band& band : bands) size += qsizetype(band.deflated.size());
    stream.reserve(size);
    stream.append(char(header >> 8)).append(char(header & 0xff));
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return {};
        stream.append(reinterpret_cast<const char*>(band.deflated.data()),
                      qsizetype(band.deflated.size()));
        adler = adler32_combine(adler, band.adler,
                                z_off_t(pixels.RowBytes() * (band.end - band.first)));
    }
    char check[4];
    qToBigEndian(quint32(adler), check);
    stream.append(check, 4);
    return stream;
}

}  // namespace

QByteArray PngOf(const QImage& source, int level) {
    if (source.isNull()) return {};
    const QImage image = source.format() == QImage::Format_RGB32 ||
                                 source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const QByteArray deflated = ZlibStream(image, level);
    if (deflated.isEmpty()) return {};

    QByteArray png;
    png.reserve(deflated.size() + 128);
    png.append("\x89PNG\r\n\x1a\n", 8);
    char header[13];
    qToBigEndian(quint32(image.width()), header);
    qToBigEndian(quint32(image.height()), header + 4);
    header[8] = 8;   // bits a sample
    header[9] = 2;   // truecolour
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filtering, each row its type
    header[12] = 0;  // not interlaced
    Chunk(png, "IHDR", header, sizeof header);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        char physical[9];
        qToBigEndian(quint32(image.dotsPerMeterX()), physical);
        qToBigEndian(quint32(image.dotsPerMeterY()), physical + 4);
        physical[8] = 1;  // the metre
        Chunk(png, "pHYs", physical, sizeof physical);
    }
    Chunk(png, "IDAT", deflated.constData(), deflated.size());
    Chunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace ruvaru2::plot
