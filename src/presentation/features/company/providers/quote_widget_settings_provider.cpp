/*
 * Loads a company's quote widget settings and stores changes to them through the same settings
 * repository. Neither coroutine catches exceptions, so a failed request reaches whoever awaits it.
 * The load watches the repository provider, while the save reads it for each call.
 */
#include "presentation/features/company/providers/quote_widget_settings_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"

QCoro::Task<nlohmann::ordered_json> loadQuoteWidgetSettings(state::Ref &ref, QString companyId)
{
    ref.reads({ backendresource::company });
    const auto repository = ref.watch(settingsRepositoryProvider);
    nlohmann::ordered_json stored = co_await repository->getQuoteWidgetSettings(companyId);
    co_return stored;
}

QCoro::Task<> QuoteWidgetSettingsWrites::save(QString companyId, nlohmann::ordered_json changes)
{
    const auto repository = read(settingsRepositoryProvider);
    auto saving = repository->updateQuoteWidgetSettings(std::move(companyId), std::move(changes));
    co_await std::move(saving);
}
