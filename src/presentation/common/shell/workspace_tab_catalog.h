#pragma once

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;
struct AuthCompany;

/// Something that can be opened in a workspace tab: a section of the catalogue or a record's
/// detail page.
struct WorkspaceTabSpec {
    QString route;
    QString label;
    QString icon;
    std::optional<QString> givenLabel; // the name the opener chose; none for catalogue entries

    bool operator==(const WorkspaceTabSpec &) const = default;
};

/// The sections a user may open in a tab, in menu order. Without a company every section counts
/// as permitted.
QList<WorkspaceTabSpec> workspaceTabCatalog(
    const AppLocalizations &l10n, const std::optional<AuthCompany> &company);

/// The tab of a record's detail page (a project, client or quote): the route keeps only the
/// prefix and the record id; a blank label gives the kind's own name and no given label. None for
/// any other route or an empty id.
std::optional<WorkspaceTabSpec> detailTabSpec(
    const AppLocalizations &l10n, const QString &route, const std::optional<QString> &label = {});

/// The catalogue entry that covers the most leading segments of the route (the shorter entry on
/// a tie, then the earlier one), or none when no entry shares a segment.
std::optional<WorkspaceTabSpec> nearestSection(
    const QList<WorkspaceTabSpec> &catalog, const QString &route);

/// The catalogue entry of exactly this route, else the detail tab of the route, else the page
/// outside the catalogue that the route lies under (daily routes, support tickets, QuickBooks,
/// the changelog, search, notifications), else (with `nearest`) the nearest section.
std::optional<WorkspaceTabSpec> specForRoute(const AppLocalizations &l10n,
    const QList<WorkspaceTabSpec> &catalog, const QString &route, bool nearest = false);
