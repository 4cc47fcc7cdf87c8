// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view/window_zoom.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QLayout>
#include <QWidget>

namespace ruvaru2::ui {

namespace {

// The application's style with the indicators of check boxes and options
// at the zoom, as their captions are.
class IndicatorZoom : public QProxyStyle {
public:
    IndicatorZoom() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void SetFactor(double factor) { factor_ = factor; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return static_cast<int>(std::floor(base * factor_ + 1e-9));
            default:
                return base;
        }
    }

private:
    double factor_ = 1;
};

// Rounded down: a text one pixel taller than its scaled label no longer fits
// it, and a right-aligned caption loses its first letter ("VXsys" shows as
// "√Xsys" at 125 %).
QFont ScaledFont(QFont font, double factor) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor + 1e-9))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QSize ScaledSize(const QSize& s, double factor) {
    // The largest size Qt allows stays the largest.
    auto one = [&](int v) { return v >= QWIDGETSIZE_MAX ? v : WindowZoom::Scaled(v, factor); };
    return {one(s.width()), one(s.height())};
}

}  // namespace

int WindowZoom::Scaled(int pixels, double factor) {
    return static_cast<int>(std::lround(pixels * factor));
}

// Edges scaled rather than sizes, so widgets that touch still touch.
QRect WindowZoom::Scaled(const QRect& r, double factor) {
    const int left = Scaled(r.left(), factor), top = Scaled(r.top(), factor);
    const int right = Scaled(r.left() + r.width(), factor);
    const int bottom = Scaled(r.top() + r.height(), factor);
    return {left, top, right - left, bottom - top};
}

WindowZoom::WindowZoom(QWidget& window)
    : window_(window),
      size_(window.size()),
      minimum_(window.minimumSize()),
      maximum_(window.maximumSize()),
      font_(window.font()) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow()) continue;
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) indicated_.push_back(w);
        const QWidget* parent = w->parentWidget();
        const bool laidOut = parent && parent->layout() != nullptr;
        parts_.push_back({w, w->geometry(), !laidOut, w->testAttribute(Qt::WA_SetFont), w->font()});
    }
}

WindowZoom::~WindowZoom() {
    // The widgets may outlive this; none keeps a style that goes.
    if (indicators_)
        for (const QPointer<QWidget>& w : indicated_)
            if (w) w->setStyle(nullptr);
}

void WindowZoom::ArrangeWith(std::function<void(double)> arrange) {
    arrange_ = std::move(arrange);
    window_.installEventFilter(this);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize && arrange_) arrange_(factor_);
    return QObject::eventFilter(watched, event);
}

void WindowZoom::Skip(const QWidget& widget) {
    for (Part& p : parts_)
        if (p.widget == &widget) p.place = false;
}

void WindowZoom::Apply(double factor) {
    const double before = factor_;
    // Read first: a larger minimum below resizes an open window at once.
    const QSize now = window_.size();
    factor_ = factor;
    if (!indicated_.empty() && (indicators_ || factor != 1)) {
        if (!indicators_) {
            indicators_ = std::make_unique<IndicatorZoom>();
            for (const QPointer<QWidget>& w : indicated_)
                if (w) w->setStyle(indicators_.get());
        }
        static_cast<IndicatorZoom*>(indicators_.get())->SetFactor(factor);
    }
    window_.setFont(ScaledFont(font_, factor));
    for (const Part& p : parts_) {
        if (!p.widget) continue;
        if (p.ownFont) p.widget->setFont(ScaledFont(p.font, factor));
        if (p.place) p.widget->setGeometry(Scaled(p.geometry, factor));
    }
    const bool fixed = minimum_ == maximum_;
    // Below the new minimum first, so a smaller fixed size can be set.
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(ScaledSize(maximum_, factor));
    window_.setMinimumSize(ScaledSize(minimum_, factor));
    if (fixed || !window_.isVisible()) {
        window_.resize(ScaledSize(size_, factor));
    } else {
        // A window the user has sized keeps its proportion of the new size.
        window_.resize(Scaled(now.width(), factor / before), Scaled(now.height(), factor / before));
    }
    if (arrange_) arrange_(factor);
}

double ZoomIn(double factor) {
    if (factor < WindowZoom::kMin) return WindowZoom::kMin;
    const double steps = std::floor(factor / WindowZoom::kStep + 1e-9) + 1;
    return std::min(WindowZoom::kMax, steps * WindowZoom::kStep);
}

double ZoomOut(double factor) {
    const double steps = std::ceil(factor / WindowZoom::kStep - 1e-9) - 1;
    return std::max(WindowZoom::kMin, std::min(factor, steps * WindowZoom::kStep));
}

}  // namespace ruvaru2::ui
