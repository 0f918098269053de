#pragma once

#include "data/models/projects/punch_item.h"

#include "ui/bottom_sheet.h"

class AppLocalizations;

/// What can be done to one punch item: its before and after photos, then "Mark fixed" (or
/// "Reopen" once fixed) and "Delete". A choice closes the sheet with it.
class PunchItemSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    PunchItemSheet(const AppLocalizations &l10n, const PunchItem &item, QWidget *parent);

signals:
    /// "fix", "reopen" or "delete".
    void chosen(const QString &choice);

private:
    void addEntry(const QString &icon, const QString &label, const QString &choice);
};
