#pragma once

#include "ui/buttons/state_button.h"

namespace ui {

/// A radio button with an optional label; buttons with one parent are exclusive by default.
class RadioButton : public StateButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString &label = {}, QWidget *parent = nullptr);

    [[nodiscard]] QColor ringColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
