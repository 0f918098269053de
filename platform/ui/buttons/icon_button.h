#pragma once

#include "ui/buttons/state_button.h"

namespace ui {

/// A round button showing one icon by name; checkable ones show their selected state.
class IconButton : public StateButton {
    Q_OBJECT
public:
    enum class Variant { Standard, Filled, Tonal, Outlined };

    explicit IconButton(
        const QString &iconName, Variant variant = Variant::Standard, QWidget *parent = nullptr);

    [[nodiscard]] QString iconName() const { return _iconName; }
    void setIconName(const QString &name);
    [[nodiscard]] QColor containerColor() const;
    [[nodiscard]] QColor contentColor() const;
    /// Overrides the content colour (for buttons on coloured surfaces such as snack bars).
    void setContentColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _contentOverride;
    QString _iconName;
    Variant _variant;
};

} // namespace ui
