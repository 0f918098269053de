#pragma once

#include "data/models/calendar/calendar_settings.h"

#include <QWidget>

class CalendarSettingsDraft;
class QBoxLayout;
class WeekHoursCard;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The settings of one scope as cards: scheduling rules and work hours, durations and
/// holidays, two columns side by side on a wide page; then the way to Google Calendar. The
/// form edits its own copy, made once from the settings it is given.
class CalendarSettingsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTwoColumnsFrom = 900;

    /// An empty `facilityId` is the company's own settings.
    CalendarSettingsForm(state::Scope &scope, const CalendarSettings &settings, QString facilityId,
        QWidget *parent = nullptr);

    [[nodiscard]] const QString &facilityId() const { return _facilityId; }
    [[nodiscard]] CalendarSettingsDraft &draft() const { return *_draft; }
    [[nodiscard]] WeekHoursCard *workHours() const { return _workHours; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    state::Scope &_scope;
    QString _facilityId;
    CalendarSettingsDraft *_draft;
    WeekHoursCard *_workHours = nullptr;
    QBoxLayout *_columns;
};
