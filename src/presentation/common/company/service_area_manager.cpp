/*
 * Turns service area values into JSON bodies and sends them through the facility data source. Each
 * write waits for the answer before it touches the notifier's state, so a write that throws leaves
 * the previous state in place and passes the exception to the caller.
 */
#include "presentation/common/company/service_area_manager.h"

#include "data/datasources/company/facility_datasource_provider.h"

#include "state/container.h"

// Kept: no reads(...): the holder's state is what its own writes answered; the list they change
// reloads through the notices they send.

namespace {

nlohmann::ordered_json cornersOf(const QList<PolygonPoint> &points)
{
    // Started as an array on purpose: a default JSON value is null, and an empty list of points
    // must give [] instead.
    auto corners = nlohmann::ordered_json::array();
    for (const PolygonPoint &point : points)
        corners.push_back({ { "lat", point.lat }, { "lng", point.lng } });
    return corners;
}

} // namespace

nlohmann::ordered_json serviceAreaCreateBody(const NewServiceArea &area)
{
    nlohmann::ordered_json body {
        { "latitude", area.latitude },
        { "longitude", area.longitude },
        { "type", area.type.toStdString() },
    };
    // Optional members are left out when unset, not sent as null.
    if (area.radiusMiles)
        body["radius_miles"] = *area.radiusMiles;
    body["color"] = area.color.toStdString();
    if (area.polygonPoints)
        body["polygon_points"] = cornersOf(*area.polygonPoints);
    return body;
}

nlohmann::ordered_json serviceAreaUpdateBody(const ServiceAreaChanges &changes)
{
    // An explicit object, so that changes with nothing set give {} and not null.
    auto body = nlohmann::ordered_json::object();
    if (changes.latitude)
        body["latitude"] = *changes.latitude;
    if (changes.longitude)
        body["longitude"] = *changes.longitude;
    if (changes.radiusMiles)
        body["radius_miles"] = *changes.radiusMiles;
    if (changes.label)
        body["label"] = changes.label->toStdString();
    if (changes.color)
        body["color"] = changes.color->toStdString();
    if (changes.polygonPoints)
        body["polygon_points"] = cornersOf(*changes.polygonPoints);
    return body;
}

QCoro::Task<ServiceArea> ServiceAreaManager::createServiceArea(
    QString facilityId, NewServiceArea area)
{
    const auto facilities = read(facilityDataSourceProvider);
    auto creating
        = facilities->createServiceArea(std::move(facilityId), serviceAreaCreateBody(area));
    ServiceArea created = co_await std::move(creating);
    // The state takes the area as the backend answered it, not the values that were sent.
    setState(created);
    co_return created;
}

QCoro::Task<ServiceArea> ServiceAreaManager::updateServiceArea(
    QString facilityId, QString areaId, ServiceAreaChanges changes)
{
    const auto facilities = read(facilityDataSourceProvider);
    auto updating = facilities->updateServiceArea(
        std::move(facilityId), std::move(areaId), serviceAreaUpdateBody(changes));
    ServiceArea updated = co_await std::move(updating);
    setState(updated);
    co_return updated;
}

QCoro::Task<> ServiceAreaManager::deleteServiceArea(QString facilityId, QString areaId)
{
    const auto facilities = read(facilityDataSourceProvider);
    co_await facilities->deleteServiceArea(std::move(facilityId), std::move(areaId));
    // Reached only when the deletion did not throw. It clears the state whichever area it held,
    // even one other than the deleted area.
    setState(std::nullopt);
}
