#include "ui/canvas_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "canvas/kept_image.h"

namespace ruvaru2::ui {

CanvasView::CanvasView(QWidget* parent) : QWidget(parent) {
    // Nothing moves inside the view: a resize or an exposure repaints only
    // the newly shown part, and the image covers every pixel it paints.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasView::SetImage(KeptImage* image) {
    image_ = image;
    update();
}

bool CanvasView::UpdateDirty() {
    if (!image_) return false;
    const QRect dirty = image_->TakeDirty();
    if (dirty.isEmpty()) return false;
    update(dirty);
    return true;
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!image_) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    for (const QRect& r : event->region()) painter.drawImage(r, image_->image(), r);
}

}  // namespace ruvaru2::ui
