#pragma once

#include <QWidget>

namespace ruvaru2::canvas {
class KeptImage;
}

namespace ruvaru2::ui {

using canvas::KeptImage;

// Shows a kept image at its own size. The image keeps everything drawn, so a
// repaint copies pixels and never redraws the scene.
class CanvasView : public QWidget {
    Q_OBJECT

public:
    explicit CanvasView(QWidget* parent = nullptr);

    void SetImage(KeptImage* image);
    // Schedules a repaint of what changed on the image since the last call;
    // false when nothing did.
    bool UpdateDirty();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeptImage* image_ = nullptr;
};

}  // namespace ruvaru2::ui
