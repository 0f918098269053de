#pragma once

#include <QPushButton>

/// A button whose content is a layout of its own (icon, lines, chevron): it is as large as
/// that layout asks.
class LayoutButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
