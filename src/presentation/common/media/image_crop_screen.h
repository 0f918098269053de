#pragma once

#include "presentation/common/media/image_crop_job.h"

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <optional>

class ImageCropper;
class QStackedWidget;

namespace ui {
class Button;
}

/// A full-window black page on which the user cuts a square out of a picture, guided by a
/// circle. The cut is made on a worker thread. It ends with the cut bytes, or with nothing when
/// closed.
class ImageCropScreen : public QWidget {
    Q_OBJECT
public:
    using Done = std::function<void(std::optional<QByteArray>)>;

    ImageCropScreen(
        QByteArray bytes, Done done, ImageCropJob job = cropAndEncode, QWidget *parent = nullptr);

    /// Covers the window of `context` with the page; `done` runs once when it closes.
    static ImageCropScreen *show(QWidget *context, QByteArray bytes, Done done);
    using QWidget::show;

    [[nodiscard]] bool isCropping() const { return _cropping; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildBottomBar();
    void crop();
    void finish(std::optional<QByteArray> result);

    QByteArray _bytes;
    Done _done;
    ImageCropJob _job;
    ImageCropper *_cropper = nullptr;
    QStackedWidget *_doneSlot = nullptr;
    bool _cropping = false;
};
