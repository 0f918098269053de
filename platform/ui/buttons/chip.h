#pragma once

#include "ui/buttons/state_button.h"

namespace ui {

/// A compact control: an action, a filter (checkable, with a check mark), a choice (one of a
/// set) or an input (an entered value with a delete icon).
class Chip : public StateButton {
    Q_OBJECT
public:
    enum class Kind { Action, Filter, Choice, Input };

    explicit Chip(const QString &label, Kind kind = Kind::Action, QWidget *parent = nullptr);

    [[nodiscard]] Kind kind() const { return _kind; }
    [[nodiscard]] QString iconName() const { return _iconName; }
    void setIconName(const QString &name);
    /// Paints the leading icon in `color` instead of the theme's (a swatch of a chosen colour);
    /// an invalid colour gives the theme's back.
    void setIconColor(const QColor &color);
    /// Shows `widget` (an avatar) where the leading icon goes; the chip takes it, and a selected
    /// filter chip's check mark stands in its place.
    void setLeadingWidget(QWidget *widget);
    [[nodiscard]] QColor containerColor() const;
    [[nodiscard]] QColor labelColor() const;

    QSize sizeHint() const override;

signals:
    /// An input chip's delete icon was used (click or the Delete/Backspace key).
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QRectF deleteArea() const;
    [[nodiscard]] QRectF leadingArea() const;
    void placeLeading();
    [[nodiscard]] bool showsCheck() const;

    Kind _kind;
    QString _iconName;
    QColor _iconColor;
    QWidget *_leading = nullptr;
};

} // namespace ui
