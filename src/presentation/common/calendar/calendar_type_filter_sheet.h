#pragma once

#include "presentation/common/calendar/activity_type_options.h"

#include "ui/bottom_sheet.h"

#include <functional>

class QWidget;

// The activity types to show, chosen one chip at a time; each change reaches the calendar at
// once, so the sheet has nothing to confirm.
class CalendarTypeFilterSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QSet<QString> &)>;

    CalendarTypeFilterSheet(const AppLocalizations &l10n, QList<CalendarTypeOption> options,
        QSet<QString> selected, OnChanged onChanged, QWidget *parent);

private:
    void rebuild();
    void change(QSet<QString> selected);

    AppLocalizations _l10n;
    QList<CalendarTypeOption> _options;
    QSet<QString> _selected;
    OnChanged _onChanged;
    QWidget *_body = nullptr;
};
