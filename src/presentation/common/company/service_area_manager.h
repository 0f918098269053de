#pragma once

#include "data/models/company/service_area.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <optional>

/// A new area: a circle (its radius given) or a polygon (its corners given) around a centre.
struct NewServiceArea {
    QString color;
    double latitude = 0;
    double longitude = 0;
    std::optional<QList<PolygonPoint>> polygonPoints;
    std::optional<double> radiusMiles;
    QString type = QStringLiteral("circle");
};

/// What changes in an area; a member left empty keeps its stored value.
struct ServiceAreaChanges {
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> radiusMiles;
    std::optional<QString> label;
    std::optional<QString> color;
    std::optional<QList<PolygonPoint>> polygonPoints;
};

/// The bodies the backend takes, their members in this order; corners as "lat" and "lng".
[[nodiscard]] nlohmann::ordered_json serviceAreaCreateBody(const NewServiceArea &area);
[[nodiscard]] nlohmann::ordered_json serviceAreaUpdateBody(const ServiceAreaChanges &changes);

/// Creates, changes and deletes a facility's service areas. Its state is the area last created
/// or changed, none after a deletion. Each write throws `AppException` when refused; its change
/// notice reloads the facility's list.
class ServiceAreaManager final : public state::Notifier<std::optional<ServiceArea>> {
public:
    std::optional<ServiceArea> build() override { return std::nullopt; }

    QCoro::Task<ServiceArea> createServiceArea(QString facilityId, NewServiceArea area);
    QCoro::Task<ServiceArea> updateServiceArea(
        QString facilityId, QString areaId, ServiceAreaChanges changes);
    QCoro::Task<> deleteServiceArea(QString facilityId, QString areaId);
};

/// Kept from its first use: a save still on its way when the map closes finishes.
inline const auto serviceAreaManagerProvider
    = state::notifierProvider<ServiceAreaManager>(state::Lifetime::KeepAlive);
