#pragma once

#include "ui/buttons/state_button.h"

namespace ui {

/// An on/off switch with an optional label after it.
class Switch : public StateButton {
    Q_OBJECT
public:
    explicit Switch(const QString &label = {}, QWidget *parent = nullptr);

    [[nodiscard]] QColor trackColor() const;
    [[nodiscard]] QColor thumbColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
