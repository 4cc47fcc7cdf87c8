// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/glyph_cache.h"

#include "canvas/glyph_table.h"
#include "core/panel_sizes.h"

#include <algorithm>
#include <climits>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

// Outside any namespace, as the resource's init function is.
static void InitFontResource() { Q_INIT_RESOURCE(canvas_font); }

namespace ruvaru2::canvas {

namespace {

GuiStarter guiStarter = nullptr;

// The font needs a QGuiApplication; a program that has none is asked once.
void StartGui() {
    static bool asked = false;
    if (asked || !guiStarter || qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    asked = true;
    guiStarter();
}

// The family of the embedded font, registered once; the system's DejaVu
// Sans, or its nearest, only if the embedded copy could not be read.
QString TextFamily() {
    static const QString family = [] {
        // A static library's resource is linked only when something refers to it.
        InitFontResource();
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/ruvaru2/fonts/DejaVuSans.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    return family;
}

}  // namespace

void SetGuiStarter(GuiStarter starter) { guiStarter = starter; }

GlyphCache::GlyphCache(int ratio, const GlyphTables* tables)
    : ratio_(ratio), tables_(ratio == 1 ? tables : nullptr) {}

GlyphCache::~GlyphCache() = default;

QFont GlyphCache::TextFont() {
    StartGui();
    QFont font(TextFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    // Fixed here, not left to the machine's fontconfig settings, which would
    // otherwise change the advances and so the place of every label.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // No antialiasing for text: printing a label again over itself must leave
    // the pixels as they were, and every refresh does.
    font.setStyleStrategy(QFont::NoAntialias);
    // The masks are placed one after another by their own advances.
    font.setKerning(false);
    return font;
}

std::unique_ptr<Glyph> GlyphCache::Make(char32_t code) {
    if (tables_) {
        const std::span<const TabledGlyph> table = tables_->glyphs;
        const auto found = std::lower_bound(
            table.begin(), table.end(), code,
            [](const TabledGlyph& entry, char32_t c) { return entry.code < c; });
        if (found != table.end() && found->code == code) {
            auto glyph = std::make_unique<Glyph>();
            glyph->advance = found->advance;
            glyph->left = found->left;
            glyph->right = found->right;
            glyph->top = found->top;
            glyph->bottom = found->bottom;
            const std::int8_t* run = tables_->runs + 3 * std::size_t{found->firstRun};
            glyph->runs.reserve(found->runCount);
            for (int k = 0; k < found->runCount; ++k, run += 3)
                glyph->runs.push_back({run[0], run[1], run[2]});
            return glyph;
        }
    }
    return Render(code);
}

std::unique_ptr<Glyph> GlyphCache::Render(char32_t code) {
    auto glyph = std::make_unique<Glyph>();
    // Control characters print nothing and take no room.
    if (code < 0x20 || code == 0x7F) return glyph;
    if (!font_) {
        font_ = std::make_unique<QFont>(TextFont());
        ascent_ = QFontMetrics(*font_).ascent();
    }
    const QFont& font = *font_;

    const QString text = QString::fromUcs4(&code, 1);
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    // Whole pixels apart at every ratio, so text runs as it runs at one.
    glyph->advance = advance * ratio_;
    const int margin = kMargin * ratio_;

    QImage mask(glyph->advance + 2 * margin, (core::kTextLineHeight + 2 * kMargin) * ratio_,
                QImage::Format_RGB32);
    mask.setDevicePixelRatio(ratio_);
    mask.fill(Qt::white);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(kMargin, kMargin + ascent_), text);
    }

    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        int x = 0;
        while (x < mask.width()) {
            if (qGray(row[x]) >= 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && qGray(row[x]) < 128) ++x;
            glyph->runs.push_back({static_cast<std::int16_t>(start - margin),
                                   static_cast<std::int16_t>(y - margin),
                                   static_cast<std::int16_t>(x - start)});
        }
    }
    if (!glyph->runs.empty()) {
        glyph->left = glyph->top = INT_MAX;
        glyph->right = glyph->bottom = INT_MIN;
    }
    for (const Glyph::Run& run : glyph->runs) {
        glyph->left = std::min<int>(glyph->left, run.dx);
        glyph->right = std::max<int>(glyph->right, run.dx + run.length - 1);
        glyph->top = std::min<int>(glyph->top, run.dy);
        glyph->bottom = std::max<int>(glyph->bottom, run.dy);
    }
    return glyph;
}

}  // namespace ruvaru2::canvas
