#pragma once

#include "ui/modal_overlay.h"

#include <optional>

class QVBoxLayout;

namespace ui {

class SurfaceFrame;

/// A modal bottom sheet: rounded top corners, a drag handle, closed by a click on the scrim,
/// by Escape or by dragging the handle down.
class BottomSheet : public ModalOverlay {
    Q_OBJECT
public:
    explicit BottomSheet(QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *contentLayout() const { return _content; }
    /// Share of the window's height the sheet takes; empty: its content's height.
    void setHeightFraction(std::optional<qreal> fraction);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restyle();

    SurfaceFrame *_sheet;
    QVBoxLayout *_content;
    QWidget *_handle;
    std::optional<qreal> _fraction;
    std::optional<int> _dragStart;
};

} // namespace ui
