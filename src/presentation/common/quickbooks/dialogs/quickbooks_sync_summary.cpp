/*
 * Turns the JSON object a sync returns into titled sections of display lines and tells whether any
 * line is a failure. quickBooksSyncSections chooses between one untitled section for a flat result
 * and separate ones for customers, payments and other objects. flatLines lists counts and then
 * calls failureLines, the one place that marks lines as failed; quickBooksSyncFailed looks for
 * that mark. Sections enter through addSection, so an empty list means there was nothing to
 * report.
 */
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_summary.h"

#include "core/utils/numbers/number_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

int syncCountOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() ? 0 : quickBooksSyncCount(*found);
}

// Reads a message sent as text or as an object with a "message". Other values, and text that is
// blank once trimmed, give an empty string, which callers skip.
QString syncMessageOf(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>()).trimmed();
    if (value.is_object()) {
        const auto message = value.find("message");
        if (message != value.end() && message->is_string())
            return QString::fromStdString(message->get<std::string>()).trimmed();
    }
    return {};
}

// The messages a run failed with: its "error" and each entry of its "errors".
QList<QuickBooksSyncLine> failureLines(const Json &object, const AppLocalizations &l10n)
{
    QList<QuickBooksSyncLine> lines;
    // The count comes before the messages and does not replace them: "failed": 2 with one text in
    // "errors" gives two failure lines.
    if (const int failed = syncCountOf(object, "failed"); failed > 0)
        lines.append({ texts::quickbooksResultFailed(l10n, failed), true });
    if (const auto error = object.find("error"); error != object.end()) {
        if (const QString text = syncMessageOf(*error); !text.isEmpty())
            lines.append({ text, true });
    }
    if (const auto errors = object.find("errors"); errors != object.end() && errors->is_array()) {
        for (const Json &each : *errors) {
            if (const QString text = syncMessageOf(each); !text.isEmpty())
                lines.append({ text, true });
        }
    }
    return lines;
}

QList<QuickBooksSyncLine> flatLines(const Json &object, const AppLocalizations &l10n)
{
    QList<QuickBooksSyncLine> lines;
    const int created = syncCountOf(object, "created");
    const int updated = syncCountOf(object, "updated");
    const int synced = syncCountOf(object, "synced");
    const int imported = syncCountOf(object, "imported");
    // Both keys end in one line: 2 skipped and 3 without a local invoice show as 5 skipped.
    const int skipped = syncCountOf(object, "skipped") + syncCountOf(object, "no_local_invoice");
    if (created > 0)
        lines.append({ texts::quickbooksResultCreated(l10n, created) });
    if (updated > 0)
        lines.append({ texts::quickbooksResultUpdated(l10n, updated) });
    if (synced > 0)
        lines.append({ texts::quickbooksResultSynced(l10n, synced) });
    // "imported" is a fallback: 5 imported alone is shown, but beside 2 created it gets no line.
    if (created == 0 && updated == 0 && synced == 0 && imported > 0)
        lines.append({ texts::quickbooksResultImported(l10n, imported) });
    if (skipped > 0)
        lines.append({ texts::quickbooksResultSkipped(l10n, skipped) });
    lines.append(failureLines(object, l10n));
    return lines;
}

void addSection(
    QList<QuickBooksSyncSection> &sections, QString title, QList<QuickBooksSyncLine> lines)
{
    if (!lines.isEmpty())
        sections.append({ std::move(title), std::move(lines) });
}

// The title of a kind of record the run went through; a kind without a word of its own shows
// under a word for other records, never under its key.
QString syncSectionTitle(const std::string &key, const AppLocalizations &l10n)
{
    if (key == "invoices")
        return texts::invoices(l10n);
    if (key == "estimates")
        return texts::estimates(l10n);
    if (key == "items" || key == "products")
        return texts::itemsProducts(l10n);
    if (key == "vendors")
        return texts::vendors(l10n);
    if (key == "quotes")
        return texts::quotes(l10n);
    // qbSyncKindLabel hands back its argument when it has no word for it, so an unchanged text
    // means unknown. "orders" gets its label there, while an unlisted key falls through to the
    // general title.
    const QString kind = QString::fromStdString(key);
    if (const QString word = qbSyncKindLabel(kind, l10n); word != kind)
        return word;
    return texts::quickbooksResultOtherRecords(l10n);
}

} // namespace

int quickBooksSyncCount(const Json &value)
{
    // Zero, negative and unreadable counts all give 0, so callers need only test for more than 0.
    // The cap is applied before the cast to int: 5000000000 becomes 2147483647 and does not wrap.
    const std::optional<qint64> count = numbertext::lenientWhole(value);
    if (!count || *count <= 0)
        return 0;
    return int(std::min<qint64>(*count, std::numeric_limits<int>::max()));
}

QList<QuickBooksSyncSection> quickBooksSyncSections(
    const Json &result, const AppLocalizations &l10n)
{
    QList<QuickBooksSyncSection> sections;
    if (!result.is_object() || result.empty())
        return sections;
    const auto customers = result.find("customers");
    const auto payments = result.find("payments");
    // Only an object makes a section of its own; "customers": 3 leaves the result flat unless
    // "payments" is an object.
    const bool hasCustomers = customers != result.end() && customers->is_object();
    const bool hasPayments = payments != result.end() && payments->is_object();
    if (!hasCustomers && !hasPayments) {
        addSection(sections, {}, flatLines(result, l10n));
        return sections;
    }
    // Totals beside the sections repeat them; a failure of the run itself does not.
    addSection(sections, {}, failureLines(result, l10n));
    if (hasCustomers)
        addSection(sections, texts::quickbooksCustomers(l10n), flatLines(*customers, l10n));
    if (hasPayments)
        addSection(sections, texts::payments(l10n), flatLines(*payments, l10n));
    // Whatever else the run went through counts where it failed, totalled at the top or not.
    for (auto it = result.begin(); it != result.end(); ++it) {
        // The two kinds handled above are skipped so they do not appear twice. For the rest only
        // failures are read: "invoices" with 4 created adds nothing, with 1 failed it adds a
        // section of one line.
        if (it.key() == "customers" || it.key() == "payments" || !it.value().is_object())
            continue;
        addSection(sections, syncSectionTitle(it.key(), l10n), failureLines(it.value(), l10n));
    }
    return sections;
}

bool quickBooksSyncFailed(const QList<QuickBooksSyncSection> &sections)
{
    return std::any_of(sections.begin(), sections.end(), [](const QuickBooksSyncSection &each) {
        return std::any_of(each.lines.begin(), each.lines.end(),
            [](const QuickBooksSyncLine &line) { return line.failure; });
    });
}

QString quickBooksElapsedText(std::chrono::milliseconds elapsed)
{
    // Whole seconds, rounded down: 59999 ms gives "59s". A clock set back during the run would
    // give a negative span, which shows as "0s".
    const qint64 seconds = std::max<qint64>(0, elapsed.count() / 1000);
    if (seconds < 60)
        return QString::number(seconds) + u"s"_s;
    // Minutes are not split into hours: 65000 ms gives "1m 5s" and 3600000 ms gives "60m 0s".
    return QString::number(seconds / 60) + u"m "_s + QString::number(seconds % 60) + u"s"_s;
}
