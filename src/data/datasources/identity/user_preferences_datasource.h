#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/calendar/week_schedule_prefs.h"
#include "data/models/identity/saved_workspace_tab.h"
#include "data/models/projects/kanban_card_field_pref.h"
#include "data/models/projects/project_table_column_pref.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;

/// The signed-in user's view preferences, kept on the backend. Its failures are always plain
/// ones carrying the backend's text.
class UserPreferencesDataSource : public BaseDataSource {
public:
    explicit UserPreferencesDataSource(std::shared_ptr<ApiClient> client);

    [[nodiscard]] std::exception_ptr mapDioError(const http::Failure &failure) const override;

    QCoro::Task<WeekSchedulePrefs> getWeekSchedule();
    /// The preferences as the backend stored them.
    QCoro::Task<WeekSchedulePrefs> updateWeekSchedule(WeekSchedulePrefs prefs);
    QCoro::Task<QList<KanbanCardFieldPref>> getKanbanCardFields();
    /// Sends each field's key and visibility; the backend answers the fields with their places.
    QCoro::Task<QList<KanbanCardFieldPref>> updateKanbanCardFields(
        QList<KanbanCardFieldPref> fields);
    QCoro::Task<QList<ProjectTableColumnPref>> getProjectTableColumns();
    /// The columns' order is their place in the list.
    QCoro::Task<QList<ProjectTableColumnPref>> updateProjectTableColumns(
        QList<ProjectTableColumnPref> columns);
    /// The tabs in the bar's order; entries without a text route are skipped.
    QCoro::Task<QList<SavedWorkspaceTab>> getWorkspaceTabs();
    QCoro::Task<> updateWorkspaceTabs(QList<SavedWorkspaceTab> tabs);

private:
    std::shared_ptr<ApiClient> _client;
};
