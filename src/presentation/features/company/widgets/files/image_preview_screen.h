#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QStackedWidget;
namespace ui {
class CircularProgress;
class NetworkPicture;
} // namespace ui

/// A picture on a black page over the whole window, with its title and a back control; the
/// picture pans and zooms between half and four times its size.
class ImagePreviewScreen : public QWidget {
    Q_OBJECT
public:
    /// Covers the window of `context` with the preview of the picture at `url`.
    static ImagePreviewScreen *open(QWidget *context, const QString &url, const QString &title);

    ImagePreviewScreen(const QString &url, const QString &title, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPicture();

    QStackedWidget *_body;
    ui::NetworkPicture *_picture;
    ui::CircularProgress *_loader = nullptr;
};
