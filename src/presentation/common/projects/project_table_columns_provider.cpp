#include "presentation/common/projects/project_table_columns_provider.h"

#include "data/datasources/identity/user_preferences_datasource.h"
#include "data/datasources/identity/user_preferences_datasource_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

QCoro::Task<QList<ProjectTableColumnPref>> loadProjectTableColumns(state::Ref &ref)
{
    if (!ref.watch(signedInUserIdProvider))
        co_return QList<ProjectTableColumnPref>();
    const auto source = ref.watch(userPreferencesDataSourceProvider);
    co_return co_await source->getProjectTableColumns();
}
