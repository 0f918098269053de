#pragma once

#include <QString>

class QWidget;

namespace ui {
class Switch;
}

/// A settings row: title and subtitle (after the icon, when one is named) with the switch at
/// its end.
QWidget *settingsSwitchRow(const QString &title, const QString &subtitle, ui::Switch *toggle,
    const QString &icon = {}, QWidget *parent = nullptr);

/// A switch named for its tests and readers, on or off, and usable or not.
ui::Switch *settingSwitch(const QString &name, bool on, bool enabled = true);
