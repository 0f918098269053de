#pragma once

#include "data/models/clients/lead_source.h"
#include "data/models/clients/lead_source_requests.h"
#include "data/models/clients/lead_source_sample.h"

#include "state/state.h"

#include <QHash>
#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

/// The company's lead sources, in the backend's order; loaded again after every write to them.
/// A list answers no address: a source shows the one this session's create or new address gave.
QCoro::Task<QList<LeadSource>> loadLeadSources(state::Ref &ref);

inline const auto leadSourcesProvider = state::futureProvider(loadLeadSources);

/// The last submission a lead source received, that its field map is drawn from.
QCoro::Task<LeadSourceSample> loadLeadSourceSample(state::Ref &ref, QString sourceId);

inline const auto leadSourceSampleProvider
    = state::futureProviderFamily<QString>(loadLeadSourceSample);

/// Creates, changes and deletes the company's lead sources. Each write's change notice loads
/// the list again; a failure reaches the caller. Its state is the addresses its creates and new
/// addresses were given, by source id: the only time the backend answers one.
class LeadSourcesManager final : public state::Notifier<QHash<QString, QString>> {
public:
    QHash<QString, QString> build() override { return {}; }

    QCoro::Task<> create(QString name, std::optional<QString> kanbanStageId);
    QCoro::Task<> update(QString id, LeadSourceUpdate update);
    QCoro::Task<> regenerateToken(QString id);
    QCoro::Task<> remove(QString id);

private:
    void keepAddress(const LeadSource &source);
};

inline const auto leadSourcesManagerProvider = state::notifierProvider<LeadSourcesManager>();
