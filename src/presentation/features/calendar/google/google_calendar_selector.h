#pragma once

#include "data/models/calendar/google_calendar.h"

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QSet>

#include <qcoro/qcorofwd.h>

class HolderArea;
class QVBoxLayout;
namespace state {
class Container;
}

// The choice of the Google calendars whose events the calendar shows, every account's in one
// list. The first answer gives the ticked ones; Save sends each account its ticked calendars in
// turn and stops at the first refusal, leaving the dialog open.
class GoogleCalendarSelector : public ui::Dialog {
    Q_OBJECT
public:
    GoogleCalendarSelector(state::Container &scope, QWidget *parent);

    [[nodiscard]] const QSet<QString> &selection() const { return _selection; }
    void toggle(const QString &calendarId, bool ticked);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void render();
    [[nodiscard]] QWidget *calendarList();
    QWidget *calendarRow(const GoogleCalendar &calendar);
    void save();

    state::Container &_scope;
    QSet<QString> _selection;
    bool _selectionTaken = false;
    bool _saving = false;
    HolderArea *_area;
    QVBoxLayout *_list = nullptr;
    ui::Button *_saveButton = nullptr;
    state::Subscription _calendars;
};

void showGoogleCalendarSelector(QWidget *context, state::Container &scope);
