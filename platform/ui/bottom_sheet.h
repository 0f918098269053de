#pragma once

#include "ui/modal_overlay.h"

#include <optional>
#include <utility>

class QVBoxLayout;

namespace ui {

class SurfaceFrame;

/// A modal bottom sheet: rounded top corners, a drag handle, closed by a click on the scrim,
/// by Escape or by dragging the handle down. With a drag range, dragging the handle resizes the
/// sheet within it, and only a drag well below its smallest share closes it. The sheet stays
/// inside the window: content taller than the room left scrolls.
class BottomSheet : public ModalOverlay {
    Q_OBJECT
public:
    explicit BottomSheet(QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *contentLayout() const { return _content; }
    /// Share of the window's height the sheet takes; empty: its content's height.
    void setHeightFraction(std::optional<qreal> fraction);
    [[nodiscard]] std::optional<qreal> heightFraction() const { return _fraction; }
    /// The shares of the window's height between which the handle resizes the sheet.
    void setDragRange(qreal minimum, qreal maximum);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restyle();
    void dragTo(int globalY);
    void endDrag(int globalY);

    SurfaceFrame *_sheet;
    QVBoxLayout *_content;
    QWidget *_body = nullptr;
    QWidget *_handle;
    std::optional<qreal> _fraction;
    std::optional<int> _dragStart;
    std::optional<qreal> _dragStartFraction;
    std::optional<std::pair<qreal, qreal>> _dragRange;
};

} // namespace ui
