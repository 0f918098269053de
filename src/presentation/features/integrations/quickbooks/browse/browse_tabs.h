#pragma once

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// The browse screen's tabs, one kind of QuickBooks record each, and the status filters each
// tab offers.
namespace browsetabs {

/// `key` names the kind in the request path and in the page cache.
struct BrowseTab {
    QString key;
    QString icon;
};

/// Customers, invoices, estimates, items, vendors and payments, in that order.
const QList<BrowseTab> &tabs();
/// The tab's label; any other key shows as itself.
QString tabLabel(const AppLocalizations &l10n, const QString &key);

/// `value` is what the backend is sent as the status; none for "All".
struct FilterOption {
    std::optional<QString> value;
    QString labelCode;
};

/// The tab's filters, "All" first; none for a tab without filters (payments).
QList<FilterOption> filterOptions(const QString &tab);
/// The label of a filter; an unknown code shows as itself.
QString filterLabel(const AppLocalizations &l10n, const QString &labelCode);

} // namespace browsetabs
