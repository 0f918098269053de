#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/subscription.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class HolderArea;
class ProjectSectionHeader;
class QVBoxLayout;
struct ScheduleBlocks;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The schedule card of the project page: a month calendar marking the project's activities,
/// the phase filter, the split into phases, and the activities in three blocks (overdue,
/// upcoming in the order the work runs, past), with a selection that completes or deletes
/// several at once and the way to schedule a new one.
class ProjectScheduleSection : public QWidget {
    Q_OBJECT
public:
    ProjectScheduleSection(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

    [[nodiscard]] bool selectionMode() const { return _selectionMode; }
    [[nodiscard]] const QStringList &selectedIds() const { return _selectedIds; }

private:
    void render();
    void renderHeader();
    QWidget *buildContent(const QList<ScheduledActivity> &all);
    QWidget *phaseButton();
    QWidget *phaseFilterChips(bool anyWithoutPhase);
    void addBlocks(QVBoxLayout *column, const ScheduleBlocks &blocks, int phaseCount);
    void addGroupedUpcoming(QVBoxLayout *column, const QList<ScheduledActivity> &upcoming);
    void addPast(QVBoxLayout *column, const QList<ScheduledActivity> &past);
    QWidget *activityRow(const ScheduledActivity &activity, bool past);
    QWidget *selectionActions();
    void openActivity(const ScheduledActivity &activity, bool past);
    void enterSelectionMode();
    void startSelection(const QString &id);
    void toggleSelection(const QString &id, bool selected);
    void exitSelection();
    QCoro::Task<> completeSelected();
    QCoro::Task<> deleteSelected();
    QCoro::Task<> showCreateActivityDialog();
    void setBusy(bool busy);
    [[nodiscard]] bool effectiveCalendarExpanded() const;

    state::Scope &_scope;
    QString _projectId;
    ProjectSectionHeader *_header;
    QVBoxLayout *_layout;
    HolderArea *_area;
    QDate _visibleMonth;
    std::optional<bool> _calendarExpanded;
    std::optional<bool> _pastExpanded;
    bool _showAllPast = false;
    std::optional<QString> _phaseFilter;
    QSet<QString> _collapsedGroups;
    bool _selectionMode = false;
    QStringList _selectedIds; // in the order of selecting
    bool _busy = false;
    state::Subscription _activities;
    state::Subscription _project;
    state::Subscription _phases;
    state::Subscription _settings;
    state::Subscription _types;
};
