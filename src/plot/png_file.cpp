// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/png_file.h"

#include <array>
#include <cstdint>

#include <QImage>
#include <QtEndian>

namespace ruvaru2::plot {

namespace {

// The CRC of PNG chunks (ISO 3309, as zlib's crc32).
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t Crc(const char* data, qsizetype size) {
    const auto& table = CrcTable();
    std::uint32_t c = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i)
        c = table[(c ^ static_cast<std::uint8_t>(data[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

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
    Put32(out, Crc(out.constData() + start, out.size() - start));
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

}  // namespace

QByteArray PngOf(const QImage& source, int level) {
    if (source.isNull()) return {};
    const QImage image = source.format() == QImage::Format_RGB32 ||
                                 source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    const qsizetype rowBytes = 1 + 3 * qsizetype(width);  // the filter type, then RGB

    // Each row as filter type 0 (none) and its pixels' red, green, blue.
    QByteArray rows(rowBytes * height, Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<std::uint8_t*>(rows.data() + rowBytes * y);
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            out[0] = std::uint8_t(p >> 16);
            out[1] = std::uint8_t(p >> 8);
            out[2] = std::uint8_t(p);
            out += 3;
        }
    }
    ClearUpperVectorHalves();
    // qCompress writes a zlib stream after four bytes of its own length.
    const QByteArray deflated = qCompress(rows, level);
    if (deflated.size() < 4) return {};

    QByteArray png;
    png.reserve(deflated.size() + 128);
    png.append("\x89PNG\r\n\x1a\n", 8);
    char header[13];
    qToBigEndian(quint32(width), header);
    qToBigEndian(quint32(height), header + 4);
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
    Chunk(png, "IDAT", deflated.constData() + 4, deflated.size() - 4);
    Chunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace ruvaru2::plot
