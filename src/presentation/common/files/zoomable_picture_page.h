#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QStackedWidget;
namespace ui {
class CircularProgress;
class NetworkPicture;
} // namespace ui

/// One picture from the network on a dark page: a loader while it arrives, a broken-picture
/// mark when it cannot be loaded, then the picture zooming between `minScale` (half its size
/// unless told) and four times its size and closing on a vertical swipe while not zoomed in.
class ZoomablePicturePage : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kDefaultMinScale = 0.5;

    ZoomablePicturePage(const QString &url, std::function<void()> onDismiss, QWidget *parent,
        qreal minScale = kDefaultMinScale);

    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] bool hasFailed() const;
    /// A picture zoomed in pans under a drag.
    [[nodiscard]] bool isZoomedIn() const { return _zoomedIn; }

signals:
    void zoomedInChanged(bool zoomedIn);

private:
    void showPicture();

    std::function<void()> _onDismiss;
    qreal _minScale;
    QStackedWidget *_body;
    ui::NetworkPicture *_picture;
    ui::CircularProgress *_loader;
    bool _zoomedIn = false;
};
