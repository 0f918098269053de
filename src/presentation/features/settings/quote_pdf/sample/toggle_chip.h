#pragma once

#include "ui/buttons/chip.h"

#include <functional>

/// An on/off chip with an icon before its label; a tap hands the opposite of the shown state to
/// `onSelected`.
class ToggleChip : public ui::Chip {
    Q_OBJECT
public:
    ToggleChip(const QString &label, const QString &icon, bool selected,
        std::function<void(bool)> onSelected, QWidget *parent = nullptr);

    /// Shows the chip on or off without reporting it.
    void setSelected(bool selected);
};
