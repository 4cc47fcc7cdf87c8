#include "ui/canvas_view.h"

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
    update();
}

void CanvasView::SetPanel(TextPanel* panel) {
    panel_ = panel;
    image_ = sharp_ = nullptr;
    update();
}

bool CanvasView::UpdateDirty() {
    QRect dirty;
    if (panel_) dirty = panel_->TakeDirty();
    if (image_) dirty = image_->TakeDirty();
    if (sharp_) {
        // Both always, so neither keeps old changes; in the image's pixels.
        const QRect fine = sharp_->TakeDirty();
        const int k = RatioOf(*image_, *sharp_);
        if (!fine.isEmpty())
            dirty |= QRect(QPoint(fine.left() / k, fine.top() / k),
                           QPoint(fine.right() / k, fine.bottom() / k));
    }
    if (dirty.isEmpty()) return false;
    update(dirty);
    return true;
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (panel_) {
        for (const QRect& r : event->region()) panel_->Paint(painter, r);
        return;
    }
    if (!image_) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    if (sharp_ && devicePixelRatioF() > 1) {
        // Each device pixel from a pixel of the copy where the ratios match;
        // a fractional ratio scales it down smoothly.
        const int k = RatioOf(*image_, *sharp_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect& r : event->region())
            painter.drawImage(QRectF(r), sharp_->image(),
                              QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
        return;
    }
    for (const QRect& r : event->region()) painter.drawImage(r, image_->image(), r);
}

}  // namespace ruvaru2::ui
