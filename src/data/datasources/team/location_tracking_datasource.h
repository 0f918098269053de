#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/team/device_position.h"
#include "data/models/team/team_member_location.h"

#include <QList>

#include <memory>
#include <optional>

class ApiClient;

/// The signed-in user's shared position and the last known positions of the team.
class LocationTrackingDataSource : public BaseDataSource {
public:
    explicit LocationTrackingDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<void> updateLocation(DevicePosition position);
    QCoro::Task<void> stopSharing();
    /// One row that cannot be read fails the whole list.
    QCoro::Task<QList<TeamMemberLocation>> getTeamLocations();

private:
    std::shared_ptr<ApiClient> _client;
};
