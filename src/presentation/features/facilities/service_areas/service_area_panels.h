#pragma once

#include "data/models/company/service_area.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;
class QWidget;

/// What the list and the panels beside the map do.
struct ServiceAreaPanelActions {
    std::function<void(const ServiceArea &)> onRow;
    std::function<void(const ServiceArea &)> onEdit;
    std::function<void(const ServiceArea &)> onDelete;
    std::function<void()> onClose;
};

/// An area's title: its label, or "Service Area".
[[nodiscard]] QString serviceAreaTitle(const ServiceArea &area, const AppLocalizations &l10n);
/// "Polygon", or the radius with one decimal in the user's units: "25.0 mi", "40,2 km" for a
/// metric Portuguese user.
[[nodiscard]] QString serviceAreaKind(
    const ServiceArea &area, bool metric, const AppLocalizations &l10n);
/// As the selected-area panel names it: a polygon with its number of corners.
[[nodiscard]] QString serviceAreaPanelKind(
    const ServiceArea &area, bool metric, const AppLocalizations &l10n);
/// The centre with four decimals.
[[nodiscard]] QString serviceAreaCentre(const ServiceArea &area);

/// `metric`: radii are shown in kilometres.
/// The sidebar of a wide window: the header with the count and the rows, or the empty hint.
[[nodiscard]] QWidget *serviceAreaSidebar(const QList<ServiceArea> &areas,
    const std::optional<QString> &selectedId, const ServiceAreaPanelActions &actions, bool metric,
    const AppLocalizations &l10n);
/// The panel under the map of a narrow window: the selected area, or a count.
[[nodiscard]] QWidget *serviceAreaBottomPanel(const QList<ServiceArea> &areas,
    const std::optional<QString> &selectedId, const ServiceAreaPanelActions &actions, bool metric,
    const AppLocalizations &l10n);
