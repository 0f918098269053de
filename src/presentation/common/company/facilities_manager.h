#pragma once

#include "data/models/company/facility.h"
#include "data/models/company/facility_request.h"

#include "state/state.h"

#include <QString>

#include <exception>
#include <optional>

#include <qcoro/qcorotask.h>

/// Carries every change to a facility. A change that fails answers none (false for a delete) and
/// keeps its failure in `lastError` until the next change starts; its state is the facility the
/// last change returned.
class FacilitiesManager : public state::Notifier<std::optional<Facility>> {
public:
    std::optional<Facility> build() override { return std::nullopt; }

    QCoro::Task<std::optional<Facility>> createFacility(CreateFacilityRequest request);
    QCoro::Task<std::optional<Facility>> updateFacility(
        QString facilityId, UpdateFacilityRequest request);
    QCoro::Task<bool> deleteFacility(QString facilityId);
    QCoro::Task<std::optional<Facility>> toggleActiveFacility(QString facilityId);
    QCoro::Task<std::optional<Facility>> setMainFacility(QString facilityId);

    [[nodiscard]] std::exception_ptr lastError() const { return _lastError; }

private:
    // After a change that went through: the facility the backend returned becomes the state and,
    // when the change was to that facility itself, its cached copy is read again.
    void changed(const std::optional<Facility> &facility, bool refetchFacility);
    void failed(const QString &line);

    std::exception_ptr _lastError;
};

/// Lives until a company switch or a new session makes a fresh one.
inline const auto facilitiesManagerProvider
    = state::notifierProvider<FacilitiesManager>(state::Lifetime::KeepAlive);
