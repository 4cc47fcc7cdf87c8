// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QStyle;
class QWidget;

namespace ruvaru2::ui {

// Grows a window laid out in pixels together with everything in it: each
// widget's place and size and each font, by one factor, from the sizes the
// window had when this was made (100 %). Widgets that place themselves are
// left to their owner.
class WindowZoom : public QObject {
public:
    // The zooms the keys step through; a window that does not fit its
    // screen may open smaller than the first.
    static constexpr double kMin = 1.0, kMax = 3.0, kStep = 0.25;

    explicit WindowZoom(QWidget& window);
    ~WindowZoom() override;

    // Not moved or sized here: picMain follows its scroll bars.
    void Skip(const QWidget& widget);
    // A window that arranges its widgets itself on every resize (the About
    // window, which can be resized), with the factor in force.
    void ArrangeWith(std::function<void(double)> arrange);

    void Apply(double factor);
    double factor() const { return factor_; }
    // The window's size at 100 %, its frame included as it is now.
    QSize BaseSize() const { return size_; }

    static int Scaled(int pixels, double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    static QRect Scaled(const QRect& r, double factor);

private:
    struct Part {
        QPointer<QWidget> widget;
        QRect geometry;
        bool place;
        bool ownFont;
        QFont font;
    };

    QWidget& window_;
    QSize size_, minimum_, maximum_;
    QFont font_;
    std::vector<Part> parts_;
    std::function<void(double)> arrange_;
    double factor_ = 1;
    // The check boxes' and options' indicators, which the style sizes.
    std::unique_ptr<QStyle> indicators_;
    std::vector<QPointer<QWidget>> indicated_;
};

// The next zoom up or down from `factor` in steps of kStep, within kMin and
// kMax; from below kMin, up goes to kMin.
double ZoomIn(double factor);
double ZoomOut(double factor);

}  // namespace ruvaru2::ui
