// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view/canvas_view.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "canvas/kept_image.h"
#include "canvas/text_panel.h"

namespace ruvaru2::ui {

namespace {

// Device pixels of the sharp copy a pixel of the image.
int RatioOf(const KeptImage& image, const KeptImage& sharp) {
    return std::max(1, sharp.image().width() / image.image().width());
}

}  // namespace

CanvasView::CanvasView(QWidget* parent) : QWidget(parent) {
    // Nothing moves inside the view: a resize or an exposure repaints only
    // the newly shown part, and the picture covers every pixel it paints.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasView::SetImage(KeptImage* image, KeptImage* sharp) {
    image_ = image;
    sharp_ = image ? sharp : nullptr;
    panel_ = nullptr;
    pending_ = QRect();
    imageChanged_ = false;
    update();
}

void CanvasView::SetPanel(TextPanel* panel) {
    panel_ = panel;
    image_ = sharp_ = nullptr;
    pending_ = QRect();
    update();
}

void CanvasView::SetZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    update();
}

// Picture pixels to widget pixels, rounded out so no edge is left unpainted.
static QRect ToWidget(const QRect& r, double zoom) {
    if (zoom == 1) return r;
    return QRectF(r.x() * zoom, r.y() * zoom, r.width() * zoom, r.height() * zoom)
        .toAlignedRect();
}

static QRect FromWidget(const QRect& r, double zoom) {
    if (zoom == 1) return r;
    return QRectF(r.x() / zoom, r.y() / zoom, r.width() / zoom, r.height() / zoom)
        .toAlignedRect();
}

bool CanvasView::CollectDirty() {
    QRect dirty;
    if (panel_) dirty = panel_->TakeDirty();
    // The picture's pixels are made only when it is painted: a run's pumps
    // ask here far more often than the screen shows a frame.
    if (image_ && (image_->Changed() || (sharp_ && sharp_->Changed()))) {
        imageChanged_ = true;
        return true;
    }
    if (dirty.isEmpty()) return false;
    pending_ |= dirty;
    return true;
}

bool CanvasView::UpdateDirty() {
    CollectDirty();
    if (image_ && imageChanged_) {
        imageChanged_ = false;
        pending_ |= image_->TakeDirty();
        if (sharp_) {
            // Both always, so neither keeps old changes; in the image's pixels.
            const QRect fine = sharp_->TakeDirty();
            const int k = RatioOf(*image_, *sharp_);
            if (!fine.isEmpty())
                pending_ |= QRect(QPoint(fine.left() / k, fine.top() / k),
                                  QPoint(fine.right() / k, fine.bottom() / k));
        }
    }
    if (pending_.isEmpty()) return false;
    update(ToWidget(pending_, zoom_));
    pending_ = QRect();
    return true;
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (panel_) {
        const double ratio = devicePixelRatioF() * zoom_;
        if (zoom_ != 1) painter.scale(zoom_, zoom_);
        for (const QRect& r : event->region()) panel_->Paint(painter, FromWidget(r, zoom_), ratio);
        return;
    }
    if (!image_) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    const double ratio = devicePixelRatioF() * zoom_;
    if (sharp_ && ratio > 1) {
        // Each device pixel from a pixel of the copy where the ratios match;
        // a fractional ratio scales it down smoothly.
        const double k = RatioOf(*image_, *sharp_) / zoom_;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect& r : event->region())
            painter.drawImage(QRectF(r), sharp_->image(),
                              QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
        return;
    }
    if (zoom_ != 1) {
        // Smaller than the picture (a window made to fit a small screen), or
        // a copy that could not be kept.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect& r : event->region())
            painter.drawImage(QRectF(r), image_->image(),
                              QRectF(r.x() / zoom_, r.y() / zoom_, r.width() / zoom_, r.height() / zoom_));
        return;
    }
    for (const QRect& r : event->region()) painter.drawImage(r, image_->image(), r);
}

}  // namespace ruvaru2::ui
