#include "presentation/common/projects/kanban_card_fields_provider.h"

#include "data/datasources/identity/user_preferences_datasource.h"
#include "data/datasources/identity/user_preferences_datasource_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

QCoro::Task<QList<KanbanCardFieldPref>> loadKanbanCardFields(state::Ref &ref)
{
    if (!ref.watch(signedInUserIdProvider))
        co_return QList<KanbanCardFieldPref>();
    const auto source = ref.watch(userPreferencesDataSourceProvider);
    auto fetching = source->getKanbanCardFields();
    co_return co_await std::move(fetching);
}
