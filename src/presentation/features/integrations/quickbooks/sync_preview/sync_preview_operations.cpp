/*
 * Turns the preview's JSON and the user's choices into what a run sends, and the run's answer into
 * text. One fixed table ties each operation to its section, its name, its result key and its
 * title, and the functions here look these up in it. A section that is missing or of another type
 * counts as unavailable or as having no orders. `syncExecution` brings together the switches, the
 * sections' availability and the listed orders.
 */
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_operations.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_qstring.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_summary.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Returns a reference into `preview`, which has to outlive it, or to a shared null value when
// there is no such section, so callers need only test the type.
const Json &previewSection(const Json &preview, const char *section)
{
    static const Json none;
    if (!preview.is_object())
        return none;
    const auto found = preview.find(section);
    return found == preview.end() ? none : *found;
}

} // namespace

const std::array<SyncOperationInfo, 4> &syncOperations()
{
    // Rows stand in the order of the enum's values, because `syncOperationInfo` uses the value as
    // an index: `exportOrders` is 3 and has to be the fourth row. `SyncPreviewChoices::switchedOn`
    // is indexed the same way.
    static const std::array<SyncOperationInfo, 4> operations { {
        { SyncOperation::importCustomers, "customers", "import_customers", "customers", "people",
            fixedcolors::kBlue500, &texts::importCustomers },
        { SyncOperation::importPayments, "payments", "import_payments", "payments", "payment",
            fixedcolors::kGreen500, &texts::importPayments },
        { SyncOperation::syncProducts, "products", "sync_products", "products", "inventory",
            fixedcolors::kOrange500, &texts::syncProducts },
        { SyncOperation::exportOrders, "orders_to_export", "export_orders", "orders", "upload",
            fixedcolors::kPurple500, &texts::exportOrders },
    } };
    return operations;
}

const SyncOperationInfo &syncOperationInfo(SyncOperation operation)
{
    return syncOperations().at(static_cast<size_t>(operation));
}

bool syncSectionAvailable(const Json &preview, const char *section)
{
    const Json &found = previewSection(preview, section);
    if (!found.is_object())
        return false;
    const auto available = found.find("available");
    // Only a JSON `true` counts; a missing entry, null, 1 or the text "true" leaves the section
    // unavailable.
    return available != found.end() && available->is_boolean() && available->get<bool>();
}

QStringList previewOrderIds(const Json &preview)
{
    QStringList ids;
    const Json &orders = previewSection(preview, "orders_to_export");
    if (!orders.is_object() || !orders.contains("items") || !orders["items"].is_array())
        return ids;
    for (const Json &order : orders["items"]) {
        if (order.is_object() && order.contains("id") && !order["id"].is_null())
            ids.append(previewText(order["id"]));
    }
    return ids;
}

SyncExecution syncExecution(
    const Json &preview, const SyncPreviewChoices &choices, bool productsAvailable)
{
    SyncExecution execution;
    for (const SyncOperationInfo &info : syncOperations()) {
        if (!choices.isOn(info.operation) || !syncSectionAvailable(preview, info.section))
            continue;
        if (info.operation == SyncOperation::syncProducts && !productsAvailable)
            continue;
        if (info.operation == SyncOperation::exportOrders) {
            // Orders chosen on an earlier preview that this one no longer lists are not sent
            // again.
            const QStringList listed = previewOrderIds(preview);
            // Keeps the order in which the user chose: with 9, 7, 12 chosen and 7, 9 listed, 9, 7
            // is sent.
            QStringList chosen;
            for (const QString &id : choices.selectedOrderIds) {
                if (listed.contains(id))
                    chosen.append(id);
            }
            // With no order left the export is dropped whole, its name included, and `orderIds`
            // stays unset.
            if (chosen.isEmpty())
                continue;
            execution.orderIds = chosen;
        }
        execution.operations.append(QString::fromLatin1(info.name));
    }
    return execution;
}

QString previewText(const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<QString>();
    // A number 42 becomes "42". Strings are returned before this because `dump` would put quotes
    // round them.
    return QString::fromStdString(value.dump());
}

QStringList syncResultFailures(const Json &value, const AppLocalizations &l10n)
{
    QStringList failures;
    if (!value.is_object())
        return failures;
    for (const QuickBooksSyncSection &section : quickBooksSyncSections(value, l10n)) {
        for (const QuickBooksSyncLine &line : section.lines) {
            if (line.failure)
                failures.append(line.text);
        }
    }
    return failures;
}

QString syncResultText(const Json &value, const AppLocalizations &l10n)
{
    if (!value.is_object())
        return previewText(value);
    QStringList entries;
    for (const QuickBooksSyncSection &section : quickBooksSyncSections(value, l10n)) {
        for (const QuickBooksSyncLine &line : section.lines)
            entries.append(line.text);
    }
    if (!entries.isEmpty())
        return entries.join(u" | "_s);
    // Reached when the sections gave no lines at all: an object with a = 1 and b = "x" then reads
    // "a: 1 | b: x".
    for (const auto &[key, entry] : value.items())
        entries.append(QString::fromStdString(key) + u": "_s + previewText(entry));
    return entries.join(u" | "_s);
}

QString syncResultLabel(const std::string &key, const AppLocalizations &l10n)
{
    // Matches the key of the answer, not that of the preview: the export is "orders" here but
    // "orders_to_export" there.
    for (const SyncOperationInfo &info : syncOperations()) {
        if (key == info.resultKey)
            return info.title(l10n);
    }
    return QString::fromStdString(key);
}
