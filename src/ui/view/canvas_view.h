// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ruvaru2::canvas {
class KeptImage;
class TextPanel;
}  // namespace ruvaru2::canvas

namespace ruvaru2::ui {

using canvas::KeptImage;
using canvas::TextPanel;

// Shows a kept image at its own size, or the part of a text panel that is
// visible. The image keeps everything drawn, so a repaint copies pixels and
// never redraws the scene; the panel draws only the lines that show.
class CanvasView : public QWidget {
    Q_OBJECT

public:
    explicit CanvasView(QWidget* parent = nullptr);

    // sharp, if given, is the same drawing at a whole multiple of the
    // image's pixels, shown instead on a screen with more than one device
    // pixel a pixel.
    void SetImage(KeptImage* image, KeptImage* sharp = nullptr);
    void SetPanel(TextPanel* panel);
    // The panel shown, if it is one; assistive technology reads its text.
    TextPanel* panel() const { return panel_; }
    // Takes what changed on the picture or panel since the last call and
    // keeps it for the next UpdateDirty, scheduling nothing; false when
    // nothing did.
    bool CollectDirty();
    // Schedules a repaint of what changed since the last call, collected or
    // not; false when nothing did.
    bool UpdateDirty();
    // Widget pixels a pixel of the picture or panel. The sharp copy, if any,
    // has at least that many device pixels a pixel, so nothing is enlarged.
    void SetZoom(double zoom);
    double zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double zoom_ = 1;
    QRect pending_;  // in the picture's or panel's pixels
    bool imageChanged_ = false;  // the picture's change collected, its pixels not yet made
    KeptImage* image_ = nullptr;
    KeptImage* sharp_ = nullptr;
    TextPanel* panel_ = nullptr;
};

}  // namespace ruvaru2::ui
