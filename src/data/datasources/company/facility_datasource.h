#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/company/facility.h"
#include "data/models/company/facility_request.h"
#include "data/models/company/service_area.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class ApiClient;

/// The company's facilities and the service areas of each on the backend.
class FacilityDataSource : public BaseDataSource {
public:
    explicit FacilityDataSource(std::shared_ptr<ApiClient> client);

    // Reads
    /// All facilities, or only the active or inactive ones.
    QCoro::Task<QList<Facility>> getFacilities(std::optional<bool> active = std::nullopt);
    QCoro::Task<Facility> getFacility(QString facilityId);
    QCoro::Task<FacilitiesConsolidatedReport> getConsolidatedReport();
    QCoro::Task<QList<ServiceArea>> getServiceAreas(QString facilityId);

    // Writes
    QCoro::Task<Facility> createFacility(CreateFacilityRequest request);
    QCoro::Task<Facility> updateFacility(QString facilityId, UpdateFacilityRequest request);
    /// PUT of only the given members of the facility.
    QCoro::Task<Facility> updateFacilityFields(QString facilityId, nlohmann::ordered_json changes);
    QCoro::Task<void> deleteFacility(QString facilityId);
    /// Turns the facility's active flag over and answers the facility as it is now.
    QCoro::Task<Facility> toggleActiveFacility(QString facilityId);
    QCoro::Task<Facility> setMainFacility(QString facilityId);
    QCoro::Task<ServiceArea> createServiceArea(QString facilityId, Json fields);
    QCoro::Task<ServiceArea> updateServiceArea(QString facilityId, QString areaId, Json fields);
    QCoro::Task<void> deleteServiceArea(QString facilityId, QString areaId);

private:
    std::shared_ptr<ApiClient> _client;
};
