#pragma once

#include "data/models/company/facility.h"

#include "state/providers.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

/// The company's facilities; `active` keeps the active ones only, else inactive ones are listed
/// too. Each list stays cached until a change to the facilities or a new session.
QCoro::Task<QList<Facility>> loadFacilitiesList(state::Ref &ref, bool active);

inline const auto facilitiesListProvider
    = state::futureProviderFamily<bool>(loadFacilitiesList, state::Lifetime::KeepAlive);

/// One facility as the backend holds it now.
QCoro::Task<Facility> loadFacility(state::Ref &ref, QString facilityId);

inline const auto facilityProvider = state::futureProviderFamily<QString>(loadFacility);

/// The counts of every facility and their totals, read anew each time a view watches it.
QCoro::Task<FacilitiesConsolidatedReport> loadFacilitiesConsolidatedReport(state::Ref &ref);

inline const auto facilitiesConsolidatedReportProvider
    = state::futureProvider(loadFacilitiesConsolidatedReport);

/// The facility picked for a later step; none until one is.
class SelectedFacility : public state::Notifier<std::optional<Facility>> {
public:
    std::optional<Facility> build() override { return std::nullopt; }
    void select(Facility facility) { setState(std::move(facility)); }
    void clear() { setState(std::nullopt); }
};

inline const auto selectedFacilityProvider = state::notifierProvider<SelectedFacility>();

/// The facility, by id, that a list is narrowed to; none for all of them.
class CurrentFacilityFilter : public state::Notifier<std::optional<QString>> {
public:
    std::optional<QString> build() override { return std::nullopt; }
    void setFilter(std::optional<QString> facilityId) { setState(std::move(facilityId)); }
};

inline const auto currentFacilityFilterProvider = state::notifierProvider<CurrentFacilityFilter>();
