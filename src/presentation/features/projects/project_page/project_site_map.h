#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A place on the map.
struct SitePosition {
    double latitude = 0;
    double longitude = 0;
};

/// The outside services' links to a job site: directions to it, the navigation app driving there
/// (by its position when known, else by its address) and the map searching its position.
[[nodiscard]] QUrl siteDirectionsLink(const QString &address, std::optional<SitePosition> at);
[[nodiscard]] QUrl siteNavigationLink(const QString &address, std::optional<SitePosition> at);
[[nodiscard]] QUrl siteMapLink(SitePosition at);

/// The small map of the header: its caption (job site or client), the position with one marker,
/// not moved by the pointer; a click opens the large map.
class ProjectSiteMap : public QWidget {
    Q_OBJECT
public:
    ProjectSiteMap(state::Scope &scope, QString projectId, QString label, SitePosition at,
        bool jobSite, QWidget *parent = nullptr);
};

/// The large map of the position over most of the window, with its label, Directions and Close.
void showExpandedSiteMap(QWidget *context, state::Scope &scope, const QString &projectId,
    const QString &label, SitePosition at);

/// The sheet that drives to the address: its map when the position is known (looked up by the
/// address when not given; a failed lookup leaves it unknown), then the map service's directions
/// or the navigation app. Completes once the sheet is open, or at once when `context` went.
QCoro::Task<void> confirmNavigateToAddress(
    QWidget *context, state::Scope &scope, QString address, std::optional<SitePosition> at);
