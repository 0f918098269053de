#pragma once

#include "ui/buttons/state_button.h"

#include <QPointer>

namespace ui {

/// A Material 3 common button: filled, tonal, elevated, outlined or text, with an optional
/// leading icon by name.
class Button : public StateButton {
    Q_OBJECT
public:
    enum class Variant { Filled, Tonal, Elevated, Outlined, Text };

    explicit Button(
        const QString &text, Variant variant = Variant::Filled, QWidget *parent = nullptr);

    [[nodiscard]] Variant variant() const { return _variant; }
    void setVariant(Variant variant);
    [[nodiscard]] QString iconName() const { return _iconName; }
    void setIconName(const QString &name);
    /// Paints the button in the error colours (a destructive action).
    void setDestructive(bool destructive);
    [[nodiscard]] bool isDestructive() const { return _destructive; }
    /// A compact button: narrower side padding, a 16 pixel icon and a small gap before the label,
    /// for actions that share a crowded row.
    void setCompact(bool compact);
    [[nodiscard]] bool isCompact() const { return _compact; }

    /// Container and content colours for the current state, as painted.
    [[nodiscard]] QColor containerColor() const;
    [[nodiscard]] QColor contentColor() const;
    /// Overrides the content colour (for buttons on coloured surfaces such as snack bars).
    void setContentColor(const QColor &color);
    /// Overrides the container colour of an enabled filled button (an action in a tone of its
    /// own, such as a warning); an invalid colour restores the theme's.
    void setContainerColor(const QColor &color);

    /// Shows `cover` (a child, such as a progress indicator) in the icon's place instead of the
    /// icon while the cover is visible; none gives the place back to the icon.
    void setIconCover(QWidget *cover);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QRectF iconRect() const;
    [[nodiscard]] int iconSize() const;
    [[nodiscard]] int iconGap() const;
    [[nodiscard]] QMargins padding() const;
    void placeIconCover();

    QPointer<QWidget> _iconCover;
    QColor _contentOverride;
    QColor _containerOverride;
    Variant _variant;
    QString _iconName;
    bool _destructive = false;
    bool _compact = false;
};

} // namespace ui
