/*
 * Builds the body of an operation's card from its section of the preview. `syncSectionBody`
 * chooses per operation which counts to show and which list to read, then hands over to `statRow`
 * and `itemList`; `syncItemLine` words a single entry. Fields that are missing become 0 for a
 * count and empty text elsewhere, so a sparse section still gives a complete body. Amounts go
 * through the `PreviewMoney` callback, which alone decides how they read.
 */
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_sections.h"

#include "core/utils/json/json_qstring.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QLabel>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kListedItems = 10;

// One count to show. The label is a pointer to the text's function, so it is looked up in the
// language at hand when the row is built.
struct StatRow {
    QString (*label)(const AppLocalizations &);
    const char *key;
    bool highlight = false;
};

// A count as the backend sends it; a missing one is 0.
QString countText(const Json &section, const char *key)
{
    const auto found = section.find(key);
    if (found == section.end() || found->is_null())
        return u"0"_s;
    return previewText(*found);
}

QWidget *statRow(const QString &label, const QString &value, bool highlight)
{
    const ui::Theme &theme = ui::theme();
    auto *name = styledLabel(label, theme.text.bodySmall);
    name->setWordWrap(true);
    auto *shown = styledLabel(value, theme.text.bodyMedium);
    if (highlight) {
        QFont bold = shown->font();
        bold.setBold(true);
        shown->setFont(bold);
        // Takes a function rather than a colour, so the primary colour is read from the theme in
        // use whenever it is called.
        keepTextColor(shown, [] { return ui::theme().colors.primary; });
    }
    auto *row = new QWidget;
    ui::row(row, theme.spacing.sm, { name, shown })->setStretchFactor(name, 1);
    row->layout()->setContentsMargins({});
    return row;
}

// Expects an array with at least one entry, which `sectionList` ensures; otherwise the divider and
// heading would stand over nothing.
QWidget *itemList(
    SyncOperation operation, const QString &heading, const Json &items, const PreviewMoney &money)
{
    const ui::Theme &theme = ui::theme();
    auto *list = new QWidget;
    list->setObjectName(
        u"syncPreviewItems_"_s + QString::fromLatin1(syncOperationInfo(operation).section));
    auto *column = ui::column(list, theme.spacing.xs);
    column->setContentsMargins({});
    column->addWidget(new ui::Divider);
    auto *title = styledLabel(heading, theme.text.bodyMedium);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    int listed = 0;
    for (const Json &item : items) {
        // The counter is compared before it goes up, so the eleventh entry meets 10 and ends the
        // loop: 12 entries give 10 lines.
        if (listed++ == kListedItems)
            break;
        auto *line = new ElidedLabel(u"• "_s + syncItemLine(operation, item, money));
        line->setFont(theme.font(theme.text.bodySmall));
        column->addWidget(line);
    }
    return list;
}

// Returns a pointer into `section`, valid only as long as that is, or null when the list is
// missing, empty or not an array.
const Json *sectionList(const Json &section, const char *key)
{
    const auto found = section.find(key);
    if (found == section.end() || !found->is_array() || found->empty())
        return nullptr;
    return &*found;
}

QString itemField(const Json &item, const char *key)
{
    if (!item.is_object())
        return {};
    const auto found = item.find(key);
    return found == item.end() ? QString() : previewText(*found);
}

} // namespace

QString syncItemLine(SyncOperation operation, const Json &item, const PreviewMoney &money)
{
    // A missing amount is passed on as null rather than skipped, so the callback also settles how
    // no amount reads.
    const auto moneyOf = [&](const char *key) {
        const auto found = item.is_object() ? item.find(key) : item.end();
        return money(found == item.end() ? Json() : *found);
    };
    switch (operation) {
    case SyncOperation::importCustomers: {
        // The brackets appear only with an address: name "Ann" without an email gives just "Ann".
        const QString email = itemField(item, "email");
        return itemField(item, "name") + (email.isEmpty() ? QString() : u" ("_s + email + u')');
    }
    // Customer "Ann" with an amount shown as "$5" and the date "today" reads "Ann - $5 (today)".
    case SyncOperation::importPayments:
        return itemField(item, "customer") + u" - "_s + moneyOf("amount") + u" ("_s
            + itemField(item, "date") + u')';
    case SyncOperation::syncProducts:
        return itemField(item, "name") + u" ("_s + itemField(item, "type") + u") - "_s
            + moneyOf("unit_price");
    // The same wording as the boxes of `SyncOrderSelection`, such as "#12 - Ann".
    case SyncOperation::exportOrders:
        return u'#' + itemField(item, "number") + u" - "_s + itemField(item, "client");
    }
    return {};
}

QWidget *syncSectionBody(SyncOperation operation, const Json &section, const PreviewMoney &money,
    const AppLocalizations &l10n, QWidget *orders)
{
    QList<StatRow> stats;
    // Stays null for the export, whose orders arrive as the `orders` widget instead of a list of
    // lines.
    const char *listKey = nullptr;
    QString heading;
    switch (operation) {
    case SyncOperation::importCustomers:
        stats = { { &texts::totalInQuickBooks, "total_in_qb" },
            { &texts::newWillBeCreated, "new", true },
            { &texts::existingWillBeUpdated, "update" } };
        listKey = "new_items";
        heading = texts::newCustomers(l10n);
        break;
    case SyncOperation::importPayments:
        stats = { { &texts::totalInQuickBooks, "total_in_qb" },
            { &texts::newWillBeImported, "new", true },
            { &texts::alreadyImported, "already_imported" } };
        listKey = "new_items";
        heading = texts::newPayments(l10n);
        break;
    case SyncOperation::syncProducts:
        stats = { { &texts::totalInQuickBooks, "total_in_qb", true } };
        listKey = "items";
        heading = texts::productsFound(l10n);
        break;
    case SyncOperation::exportOrders:
        stats = { { &texts::pendingExport, "total_pending", true },
            { &texts::alreadyExported, "already_exported" } };
        break;
    }
    auto *body = new QWidget;
    body->setObjectName(
        u"syncPreviewBody_"_s + QString::fromLatin1(syncOperationInfo(operation).section));
    auto *column = ui::column(body, ui::theme().spacing.xs);
    // A section that is null or no object finds no keys, so each count then reads 0.
    for (const StatRow &stat : stats)
        column->addWidget(statRow(stat.label(l10n), countText(section, stat.key), stat.highlight));
    if (listKey) {
        if (const Json *items = sectionList(section, listKey))
            column->addWidget(itemList(operation, heading, *items, money));
    }
    // Adding it to the layout makes `body` its parent, so from here on it is deleted together with
    // the body.
    if (orders)
        column->addWidget(orders);
    return body;
}
