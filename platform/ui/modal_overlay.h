#pragma once

#include <QDialog>

namespace ui {

/// A modal window that covers its parent window with the scrim and holds one surface;
/// a click on the scrim dismisses it, as does Escape. It follows the window it covers when that
/// window is moved or resized, so its surface never stands past the window's edges.
class ModalOverlay : public QDialog {
    Q_OBJECT
public:
    /// done() code of a dismissal by a click outside the surface.
    static constexpr int Dismissed = 2;

    /// The widget that carries the content (the dialog card or the sheet).
    [[nodiscard]] QWidget *surface() const { return _surface; }
    void setDismissible(bool dismissible) { _dismissible = dismissible; }

protected:
    explicit ModalOverlay(QWidget *parent);
    /// Where the surface goes inside the overlay of the given size.
    virtual QRect surfaceGeometry(const QSize &overlay) const = 0;
    void placeSurface();

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_surface;
    bool _dismissible = true;
};

} // namespace ui
