#include "presentation/common/projects/kanban_card_styles_provider.h"

#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<QHash<QString, KanbanFieldStyle>> loadKanbanCardStyles(state::Ref &ref)
{
    const QString companyId = ref.watch(currentCompanyIdProvider).value_or(QString());
    if (companyId.isEmpty())
        co_return QHash<QString, KanbanFieldStyle>();
    const auto repository = ref.watch(settingsRepositoryProvider);
    auto fetching = repository->getKanbanCardStyles(companyId);
    const TextKeyMap<KanbanFieldStyle> styles = co_await std::move(fetching);
    QHash<QString, KanbanFieldStyle> byKey;
    for (const auto &[key, style] : styles.entries())
        byKey.insert(key, style);
    co_return byKey;
}
