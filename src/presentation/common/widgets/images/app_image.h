#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace ui {
class NetworkImageLoader;
}

/// A picture in a rounded box: a shimmer while it loads, and a box with an icon when there is
/// no picture or it fails.
class AppImage : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString imageUrl;
        std::optional<int> width;
        int height = 0;
        Qt::AspectRatioMode fit = Qt::KeepAspectRatioByExpanding;
        std::optional<qreal> borderRadius;
        QString placeholderIcon = QStringLiteral("image");
        ui::NetworkImageLoader *loader = nullptr;
    };

    explicit AppImage(Args args, QWidget *parent = nullptr);

    /// The placeholder's icon size: 0.4 of the smaller side, or of the height without a width.
    [[nodiscard]] static qreal placeholderIconSize(std::optional<int> width, int height);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QWidget *placeholderBox();

    Args _args;
    qreal _radius;
};
