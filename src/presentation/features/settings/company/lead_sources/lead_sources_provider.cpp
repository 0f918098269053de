/*
 * Loads the lead sources and sends their changes to the backend. The manager's state maps a source
 * id to its endpoint address, filled by create() and regenerateToken() through keepAddress().
 * loadLeadSources() uses that map to complete the sources that arrive without an address.
 */
#include "presentation/features/settings/company/lead_sources/lead_sources_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/clients/lead_source_datasource.h"
#include "data/datasources/clients/lead_source_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<QList<LeadSource>> loadLeadSources(state::Ref &ref)
{
    ref.watch(currentCompanyIdProvider);
    ref.reads({ backendresource::leadSources });
    const QHash<QString, QString> made = ref.watch(leadSourcesManagerProvider);
    const auto datasource = ref.watch(leadSourceDataSourceProvider);
    QList<LeadSource> sources = co_await datasource->getSources();
    for (LeadSource &source : sources) {
        // An address from the backend wins. An id missing from the map gives an empty string,
        // which the card shows as hidden.
        if (source.endpointUrl.isEmpty())
            source.endpointUrl = made.value(source.id);
    }
    co_return sources;
}

void LeadSourcesManager::keepAddress(const LeadSource &source)
{
    // An empty address must not overwrite one kept earlier.
    if (source.endpointUrl.isEmpty())
        return;
    // The map is copied, changed and set as a whole, so the change goes through setState().
    QHash<QString, QString> made = state();
    made.insert(source.id, source.endpointUrl);
    setState(std::move(made));
}

QCoro::Task<LeadSourceSample> loadLeadSourceSample(state::Ref &ref, QString sourceId)
{
    ref.reads({ backendresource::leadSources });
    const auto datasource = ref.watch(leadSourceDataSourceProvider);
    co_return co_await datasource->getSample(std::move(sourceId));
}

QCoro::Task<> LeadSourcesManager::create(QString name, std::optional<QString> kanbanStageId)
{
    const auto datasource = read(leadSourceDataSourceProvider);
    auto creating = datasource->createSource(std::move(name), std::move(kanbanStageId));
    // A failed request throws at the wait, so no address is kept for it.
    keepAddress(co_await std::move(creating));
}

QCoro::Task<> LeadSourcesManager::update(QString id, LeadSourceUpdate update)
{
    const auto datasource = read(leadSourceDataSourceProvider);
    auto updating = datasource->updateSource(std::move(id), std::move(update));
    // The address map is left alone, since an update does not bring a new address to keep.
    co_await std::move(updating);
}

QCoro::Task<> LeadSourcesManager::regenerateToken(QString id)
{
    const auto datasource = read(leadSourceDataSourceProvider);
    auto regenerating = datasource->regenerateToken(std::move(id));
    // The entry for this id is replaced only after the backend has answered; on a failure the
    // earlier address stays.
    keepAddress(co_await std::move(regenerating));
}

QCoro::Task<> LeadSourcesManager::remove(QString id)
{
    const auto datasource = read(leadSourceDataSourceProvider);
    auto removing = datasource->deleteSource(std::move(id));
    // A failure passes on to the caller here, as in the other writes.
    co_await std::move(removing);
}
