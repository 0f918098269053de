#pragma once

#include "presentation/features/calendar/screens/calendar_periods.h"

#include "ui/buttons/icon_button.h"

#include <QList>

class AppLocalizations;

[[nodiscard]] QString calendarViewModeLabel(const AppLocalizations &l10n, CalendarViewMode mode);

// The current view mode's icon; its menu offers the modes the calendar has.
class CalendarViewModeButton : public ui::IconButton {
    Q_OBJECT
public:
    CalendarViewModeButton(
        CalendarViewMode mode, QList<CalendarViewMode> offered, QWidget *parent = nullptr);

signals:
    void modeChosen(CalendarViewMode mode);

private:
    void openMenu();

    CalendarViewMode _mode;
    QList<CalendarViewMode> _offered;
};
