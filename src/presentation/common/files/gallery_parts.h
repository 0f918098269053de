#pragma once

#include <QAbstractButton>
#include <QString>

namespace ui {
class NetworkPicture;
}

// The pieces of the application's picture galleries.

/// One picture of a gallery's strip: framed in the primary colour while it is on screen, faded
/// otherwise.
class GalleryThumbnail : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSize = 56;

    GalleryThumbnail(const QString &url, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ui::NetworkPicture *_picture;
};

/// A white chevron on a black disc at half opacity, over the pictures.
class GalleryArrow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 40;

    GalleryArrow(const QString &icon, const QString &name, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _icon;
};
