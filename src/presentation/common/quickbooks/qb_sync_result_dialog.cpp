/*
 * Turns a sync's result map into one outcome per entry and shows these as rows in a dialog.
 * qbSyncOutcomes does the JSON reading, so the rows, the counts text and the failure test work on
 * plain values. An outcome carries either a text in value or counts and messages, and outcomeRow
 * picks its layout by whether value is empty. qbSyncHasFailures judges one row as well as the
 * whole list, so the mark of a row and that of the dialog follow the same rule.
 */
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"

#include "core/theme/app_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_summary.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kSyncRowIconSize = 20;
constexpr qreal kSyncRowRadius = 10;

// The first of `keys` the entry holds, as a count.
int syncCount(const Json &entry, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        // A null is passed over but a zero is not: with "synced" null and "ok" 3 the count is 3,
        // with "synced" 0 and "ok" 3 it is 0.
        if (const auto found = entry.find(key); found != entry.end() && !found->is_null())
            return quickBooksSyncCount(*found);
    }
    return 0;
}

QString messageText(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // The key is checked first because operator[] on a const JSON object requires it to exist. The
    // text is returned untrimmed, and an empty one means there is no message.
    if (value.is_object() && value.contains("message") && value["message"].is_string())
        return QString::fromStdString(value["message"].get<std::string>());
    return {};
}

// For an ordinary kind only the exact text "failed" counts, so "skipped" is no failure. Under the
// kind "error" any text that is not blank does, since it is the run's own message.
bool failedValue(const QbSyncOutcome &outcome)
{
    return outcome.value == u"failed"
        || (outcome.kind == u"error" && !outcome.value.trimmed().isEmpty());
}

// Keeps the single "error" ahead of the list and merges no duplicates, so a text sent in both
// places is listed twice.
QStringList syncErrors(const Json &entry)
{
    QStringList errors;
    if (const auto error = entry.find("error"); error != entry.end()) {
        if (const QString text = messageText(*error); !text.isEmpty())
            errors.append(text);
    }
    const auto found = entry.find("errors");
    if (found == entry.end() || !found->is_array())
        return errors;
    for (const Json &error : *found) {
        if (const QString text = messageText(error); !text.isEmpty())
            errors.append(text);
    }
    return errors;
}

QWidget *outcomeRow(const QbSyncOutcome &outcome, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    // Judged as a list of one, so the row turns red for the same reasons that make the whole
    // dialog warn.
    const bool failed = qbSyncHasFailures({ outcome });
    const QColor tint = qbToneColor(failed ? QbTone::error : QbTone::success);
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    auto *head = new QHBoxLayout;
    head->setSpacing(theme.spacing.xs);
    head->addWidget(new IconView(failed ? u"error_outline"_s : u"check_circle_outline"_s,
        kSyncRowIconSize, GlassAlert::foreground(tint)));
    auto *kind = new QLabel(qbSyncKindLabel(outcome.kind, l10n));
    kind->setTextFormat(Qt::PlainText);
    kind->setFont(theme.font(theme.text.titleSmall));
    head->addWidget(kind, 1);
    if (!outcome.value.isEmpty()) {
        auto *value = new QLabel(outcome.value);
        value->setObjectName(u"qbSyncResultValue"_s);
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        value->setFont(theme.font(theme.text.bodySmall));
        head->addWidget(value);
    }
    column->addLayout(head);
    // Counts stand in where there is no text, which includes a null entry: it reads as zero
    // synced.
    if (outcome.value.isEmpty()) {
        auto *counts = new QLabel(qbSyncCountsText(outcome, l10n));
        counts->setObjectName(u"qbSyncResultCounts"_s);
        counts->setFont(theme.font(theme.text.bodyMedium));
        column->addWidget(counts);
    }
    // Messages come from the result, so each gets its own wrapping line and is shown as plain
    // text.
    for (const QString &error : outcome.errors) {
        auto *line = new QLabel(u"• "_s + error);
        line->setObjectName(u"qbSyncResultError"_s);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setFont(theme.font(theme.text.bodySmall));
        column->addWidget(line);
    }
    auto *alert = new GlassAlert(row, tint, std::nullopt,
        QMargins(theme.spacing.sm, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm),
        kSyncRowRadius);
    // The kind is part of the name, so each row can be found by the key it came from.
    alert->setObjectName(u"qbSyncResult_"_s + outcome.kind);
    alert->setProperty("failed", failed);
    return alert;
}

} // namespace

QList<QbSyncOutcome> qbSyncOutcomes(const Json &results)
{
    QList<QbSyncOutcome> outcomes;
    if (!results.is_object())
        return outcomes;
    // ordered_json keeps insertion order, so the rows appear in the order of the result's keys.
    for (const auto &[key, entry] : results.items()) {
        QbSyncOutcome outcome { .kind = QString::fromStdString(key) };
        // The run's own failure, as text or as an object with its message, is no kind of record.
        const QString runFailure = key == "error" ? messageText(entry) : QString();
        // An "error" without a readable message falls through to the general branches: "error": 5
        // becomes the value "5", which still counts as a failure because of its kind.
        if (!runFailure.isEmpty()) {
            outcome.value = runFailure;
        } else if (entry.is_object()) {
            outcome.synced = syncCount(entry, { "synced", "ok" });
            outcome.failed = syncCount(entry, { "failed", "fail" });
            outcome.skipped = syncCount(entry, { "skipped" });
            outcome.errors = syncErrors(entry);
        } else if (entry.is_string()) {
            outcome.value = QString::fromStdString(entry.get<std::string>());
        } else if (!entry.is_null()) {
            // Numbers, booleans and arrays are kept as their JSON text, such as "7" or "true".
            outcome.value = QString::fromStdString(entry.dump());
        }
        // A null entry is added too, with no text and zero counts, so each key has its row.
        outcomes.append(outcome);
    }
    return outcomes;
}

bool qbSyncHasFailures(const QList<QbSyncOutcome> &outcomes)
{
    return std::any_of(outcomes.begin(), outcomes.end(), [](const QbSyncOutcome &each) {
        // Any one sign is enough: an entry with 0 failed but one error message is still a failure.
        return each.failed > 0 || !each.errors.isEmpty() || failedValue(each);
    });
}

QString qbSyncKindLabel(const QString &kind, const AppLocalizations &l10n)
{
    if (kind == u"quotes")
        return texts::quotes(l10n);
    if (kind == u"orders")
        return texts::orders(l10n);
    if (kind == u"invoices")
        return texts::invoices(l10n);
    if (kind == u"payments")
        return texts::payments(l10n);
    if (kind == u"contracts")
        return texts::contracts(l10n);
    if (kind == u"client" || kind == u"clients" || kind == u"customer")
        return texts::clients(l10n);
    // Handing back an unknown kind unchanged is relied on: the sync summary compares the result
    // with its argument to learn that there is no label.
    return kind;
}

QString qbSyncCountsText(const QbSyncOutcome &outcome, const AppLocalizations &l10n)
{
    // The synced part is there even at zero, so the line is never empty: 0 synced and 2 failed
    // give two parts, and skipped is left out.
    QStringList parts { texts::quickbooksResultSynced(l10n, outcome.synced) };
    if (outcome.failed > 0)
        parts.append(texts::quickbooksResultFailed(l10n, outcome.failed));
    if (outcome.skipped > 0)
        parts.append(texts::quickbooksResultSkipped(l10n, outcome.skipped));
    return parts.join(u" · "_s);
}

// The results and title are taken by value, so the coroutine owns them however long the dialog
// stays open. The context is used only before the wait, and without one nothing is shown.
QCoro::Task<void> showQbSyncResultDialog(QWidget *context, Json results, QString title)
{
    if (!context)
        co_return;
    const AppLocalizations l10n = pageTexts(context);
    const QList<QbSyncOutcome> outcomes = qbSyncOutcomes(results);
    const bool failures = qbSyncHasFailures(outcomes);
    QPointer<ui::Dialog> dialog = new ui::Dialog(title, context);
    dialog->setObjectName(u"qbSyncResultDialog"_s);
    // The dialog deletes itself once closed, so nothing after the wait may use it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QColor mark = qbToneColor(failures ? QbTone::warning : QbTone::success);
    dialog->setIconName(failures ? u"warning"_s : u"check_circle"_s,
        AppColors::accentOn(mark, ui::theme().brightness()));
    dialog->setProperty("warns", failures);
    // Rows are added before the dialog opens, in the order of the outcomes.
    for (const QbSyncOutcome &outcome : outcomes)
        dialog->contentLayout()->addWidget(outcomeRow(outcome, l10n));
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Accepted)
        ->setObjectName(u"qbSyncResultClose"_s);
    dialog->open();
    co_await DialogClosed(dialog);
}
