#pragma once

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// The kinds of deleted record, in the order of the trash's tabs.
enum class TrashEntityType {
    clients,
    projects,
    quotes,
    orders,
    invoices,
    payments,
    tasks,
    contracts
};

/// One kind as the trash shows and asks for it.
struct TrashKind {
    TrashEntityType type;
    /// What `?tab=` names it by.
    QString name;
    /// The backend's key of the kind: in the trash paths, the summary and the deleters.
    QString slug;
    QString (*label)(const AppLocalizations &);
    /// The icon of its rows.
    QString icon;
    /// The backend records of the kind: deleting or restoring one changes the kind's trash.
    QString resource;
};

/// Every kind, in the order of the tabs.
const QList<TrashKind> &trashKinds();
/// The position of the kind among the tabs.
int trashTabIndex(TrashEntityType type);
/// The kind whose name is `name`; none for an empty or unknown one.
std::optional<TrashEntityType> trashKindNamed(const QString &name);
