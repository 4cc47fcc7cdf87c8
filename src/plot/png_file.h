// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

QT_BEGIN_NAMESPACE
class QImage;
QT_END_NAMESPACE

namespace ruvaru2::plot {

// The image as a PNG file: 8-bit RGB (any alpha is dropped), the rows
// unfiltered, deflated at zlib's level (0 to 9) in a few bands at once on
// Qt's thread pool, the image's resolution in a pHYs chunk as Qt writes it.
// A plot is mostly white with thin lines: unfiltered rows deflate smaller
// than libpng's adaptive filters and take a fraction of the time to make.
// The same image gives the same bytes. A null image gives an empty array.
QByteArray PngOf(const QImage& image, int level);

}  // namespace ruvaru2::plot
