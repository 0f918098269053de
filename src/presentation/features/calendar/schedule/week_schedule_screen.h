#pragma once

#include "data/models/calendar/week_schedule.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/features/calendar/schedule/week_schedule_model.h"

#include "state/subscription.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <optional>

class ActivityTypeFilterBar;
class HolderArea;
class QVBoxLayout;
class WeekScheduleGrid;
class WeekScheduleToolbar;
namespace state {
class Container;
}
namespace ui {
class Button;
class IconButton;
} // namespace ui

// The team's week as a dispatcher's board: a row per member and one for unassigned work, a
// column per day (or per hour of one day in the day view). Chips move between members, days and
// hours by drag and drop, in one batch request each.
class WeekScheduleScreen : public QWidget {
    Q_OBJECT
public:
    explicit WeekScheduleScreen(state::Container &scope, QWidget *parent = nullptr);

    [[nodiscard]] bool isDayView() const;
    [[nodiscard]] WeekScheduleRange range() const;
    [[nodiscard]] const QStringList &selectedTypes() const { return _selectedTypes; }
    [[nodiscard]] WeekScheduleGrid *grid() const { return _grid; }

    void previous();
    void next();
    void today();
    void setDayView(bool dayView);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildTitleBar(QVBoxLayout *layout);
    void restoreTypeFilter();
    void changeTypes(QStringList selected);
    void watchRange();
    void render();
    void showBody(QWidget *body);
    [[nodiscard]] QString periodLabel() const;
    [[nodiscard]] WeekSchedulePrefs prefs() const;
    [[nodiscard]] bool may(const QString &permission) const;
    void fitTitleBar();

    void moveActivity(ScheduleDrag drag, ScheduleColumn column, std::optional<qint64> userId);
    void addActivity(ScheduleColumn column, std::optional<qint64> userId);
    void openActions(const ScheduledActivity &activity);
    void openTeamFilter();
    void editMemberWorkHours(QString memberId);

    state::Container &_scope;
    QDate _weekStart;
    QDate _dayAnchor;
    std::optional<bool> _dayViewOverride;
    std::optional<bool> _drawnDayView;
    QStringList _selectedTypes;
    ui::Button *_todayText = nullptr;
    ui::IconButton *_todayIcon = nullptr;
    WeekScheduleToolbar *_toolbar = nullptr;
    QVBoxLayout *_body = nullptr;
    HolderArea *_area = nullptr;
    QWidget *_content = nullptr;
    QVBoxLayout *_noticeSlot = nullptr;
    QWidget *_notice = nullptr;
    ActivityTypeFilterBar *_typeBar = nullptr;
    WeekScheduleGrid *_grid = nullptr;
    state::Subscription _prefs;
    state::Subscription _types;
    WeekScheduleRange _watched;
    state::Subscription _schedule;
};
