/*
 * Builds a setting's switch and the labelled row around it; the caller connects the switch, and
 * the row's layout takes it in as a child of the row.
 */
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "ui/buttons/switch.h"
#include "ui/list_tile.h"

#include <QHBoxLayout>

QWidget *settingsSwitchRow(const QString &title, const QString &subtitle, ui::Switch *toggle,
    const QString &icon, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *tile = new ui::ListTile(title, subtitle, row);
    if (!icon.isEmpty())
        tile->setLeadingIcon(icon);
    // Clicks on the texts or the icon pass through the tile, so the switch alone changes the
    // setting.
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(tile, 1);
    line->addWidget(toggle);
    return row;
}

ui::Switch *settingSwitch(const QString &name, bool on, bool enabled)
{
    auto *toggle = new ui::Switch;
    toggle->setObjectName(name);
    toggle->setChecked(on);
    toggle->setEnabled(enabled);
    return toggle;
}
