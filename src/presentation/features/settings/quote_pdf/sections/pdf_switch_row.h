#pragma once

#include <QString>

class QWidget;

namespace ui {
class Switch;
}

/// A settings row of one switch, its title and its description (none when empty), where a
/// click anywhere on the row flips the switch while the row is enabled, as a click on the
/// switch itself does.
QWidget *pdfSwitchRow(const QString &title, const QString &description, ui::Switch *toggle);
