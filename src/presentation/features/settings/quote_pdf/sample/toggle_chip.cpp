/*
 * Passes a chip's clicks to a callback along with the new checked state, while changes made from
 * code stay silent.
 */
#include "presentation/features/settings/quote_pdf/sample/toggle_chip.h"

#include <QSignalBlocker>

ToggleChip::ToggleChip(const QString &label, const QString &icon, bool selected,
    std::function<void(bool)> onSelected, QWidget *parent)
    : ui::Chip(label, ui::Chip::Kind::Choice, parent)
{
    setIconName(icon);
    setSelected(selected);
    connect(this, &ui::Chip::clicked, this,
        [onSelected = std::move(onSelected)](bool checked) { onSelected(checked); });
}

void ToggleChip::setSelected(bool selected)
{
    // Signals are blocked only until the function returns.
    const QSignalBlocker quiet(this);
    setChecked(selected);
}
