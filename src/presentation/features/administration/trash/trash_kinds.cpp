/*
 * Keeps one fixed table of the kinds of deleted record and looks rows up in it by type or by name.
 * Row order is tab order, so a row's position both picks the tab to open and tells which kind a
 * page is built for. A new kind needs a row here at the place its tab should have.
 */
#include "presentation/features/administration/trash/trash_kinds.h"

#include "core/network/backend_resources.h"
#include "l10n/texts/common_labels.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QList<TrashKind> &trashKinds()
{
    // Built on the first call and kept until exit: every TrashTab holds a reference to its row.
    static const QList<TrashKind> kinds {
        { TrashEntityType::clients, u"clients"_s, u"clients"_s, texts::clients, u"person_outline"_s,
            backendresource::clients },
        { TrashEntityType::projects, u"projects"_s, u"projects"_s, texts::projects,
            u"work_outline"_s, backendresource::projects },
        { TrashEntityType::quotes, u"quotes"_s, u"quotes"_s, texts::quotes, u"request_quote"_s,
            backendresource::quotes },
        { TrashEntityType::orders, u"orders"_s, u"orders"_s, texts::orders, u"shopping_cart"_s,
            backendresource::orders },
        { TrashEntityType::invoices, u"invoices"_s, u"invoices"_s, texts::invoices,
            u"receipt_long"_s, backendresource::invoices },
        { TrashEntityType::payments, u"payments"_s, u"payments"_s, texts::payments, u"payments"_s,
            backendresource::payments },
        { TrashEntityType::tasks, u"tasks"_s, u"tasks"_s, texts::permGroupTasks,
            u"check_circle_outline"_s, backendresource::tasks },
        { TrashEntityType::contracts, u"contracts"_s, u"contracts"_s, texts::contracts, u"gavel"_s,
            backendresource::contracts },
    };
    return kinds;
}

// Counts the rows before the match: clients gives 0, contracts 7. A type without a row would give
// the table's size, one past the last tab.
int trashTabIndex(TrashEntityType type)
{
    const QList<TrashKind> &kinds = trashKinds();
    const auto found = std::ranges::find(kinds, type, &TrashKind::type);
    return int(found - kinds.begin());
}

std::optional<TrashEntityType> trashKindNamed(const QString &name)
{
    const QList<TrashKind> &kinds = trashKinds();
    // The match is exact and case-sensitive, so "Clients" finds nothing.
    const auto found = std::ranges::find(kinds, name, &TrashKind::name);
    if (found == kinds.end())
        return std::nullopt;
    return found->type;
}
