#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace ui {
class NetworkImageLoader;
class NetworkPicture;
} // namespace ui

/// A picture at an address, through the application's picture cache: the placeholder while it
/// loads, the error view when it fails (empty boxes when not given).
class TvNetworkImage : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString imageUrl;
        std::optional<int> width;
        int height = 0;
        Qt::AspectRatioMode fit = Qt::KeepAspectRatioByExpanding;
        QWidget *placeholder = nullptr;
        QWidget *errorView = nullptr;
        ui::NetworkImageLoader *loader = nullptr;
    };

    explicit TvNetworkImage(Args args, QWidget *parent = nullptr);

    [[nodiscard]] bool showsPicture() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();

    Args _args;
    ui::NetworkPicture *_picture;
};
