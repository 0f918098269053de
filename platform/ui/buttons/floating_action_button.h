#pragma once

#include "ui/buttons/state_button.h"

namespace ui {

/// The floating action button: an icon alone, or extended with a label beside it.
class FloatingActionButton : public StateButton {
    Q_OBJECT
public:
    explicit FloatingActionButton(
        const QString &iconName, const QString &label = {}, QWidget *parent = nullptr);

    [[nodiscard]] bool isExtended() const { return !text().isEmpty(); }
    [[nodiscard]] QColor containerColor() const;
    [[nodiscard]] QColor contentColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _iconName;
};

} // namespace ui
