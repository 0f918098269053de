#pragma once

#include <QAbstractButton>

class QPainter;

namespace ui {

struct Theme;

/// Base of the kit's clickable controls: tracks hover, press and keyboard focus so that each
/// control paints the same state layers and focus ring.
class StateButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StateButton(QWidget *parent = nullptr);

    /// True while focus came from the keyboard (not from a click), when the ring is shown.
    [[nodiscard]] bool focusVisible() const { return _focusVisible && hasFocus(); }
    /// Opacity of the state layer for the current state; 0 when disabled or idle.
    [[nodiscard]] qreal stateOpacity() const;

protected:
    /// For controls with a round touch target and their text beside it: the focus ring around
    /// `target` when shown, and the text to its right.
    void paintFocusAndLabel(QPainter &painter, const QRectF &target, const Theme &theme) const;

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool _focusVisible = false;
};

} // namespace ui
