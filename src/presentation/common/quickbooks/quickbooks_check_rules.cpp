/*
 * Turns reconciliation data into what the widgets show: a tone, an icon name, a text and a path in
 * the QuickBooks web app. The functions keep no state and create no widgets; qbBadgeLook serves a
 * single row and qbSummaryLook the whole check. Statuses, severities and entities are compared as
 * exact strings, and a value not listed falls through to a default instead of failing.
 */
#include "presentation/common/quickbooks/quickbooks_check_rules.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"

using namespace Qt::StringLiterals;

// The neutral tone gives an invalid QColor, so a caller that may meet it has to test isValid() and
// choose a colour itself.
QColor qbToneColor(QbTone tone)
{
    switch (tone) {
    case QbTone::error:
        return argb(fixedcolors::kBrick);
    case QbTone::warning:
        return argb(fixedcolors::kUmber);
    case QbTone::success:
        return argb(fixedcolors::kForest);
    case QbTone::neutral:
        break;
    }
    return {};
}

// A listed status wins over the direction. A row with status "in_sync" and direction "inbound"
// gets the inbound label; with neither direction it gets the in-sync one.
QString qbStatusLabel(const AppLocalizations &l10n, const QbReconciliationRow &row)
{
    const QString &status = row.status;
    if (status == u"not_in_quickbooks")
        return texts::qbRecStatusNotInQuickBooks(l10n);
    if (status == u"missing_in_quickbooks")
        return texts::qbRecStatusMissing(l10n);
    if (status == u"amount_mismatch")
        return texts::qbRecStatusAmountMismatch(l10n);
    if (status == u"balance_mismatch")
        return texts::qbRecStatusBalanceMismatch(l10n);
    if (status == u"applied_elsewhere")
        return texts::qbRecStatusAppliedElsewhere(l10n);
    if (status == u"unapplied_in_quickbooks")
        return texts::qbRecStatusUnapplied(l10n);
    if (status == u"divergent")
        return texts::qbRecStatusDivergent(l10n);
    if (status == u"unknown")
        return texts::qbRecStatusUnknown(l10n);
    if (row.direction == u"inbound")
        return texts::qbRecDirectionInbound(l10n);
    if (row.direction == u"outbound")
        return texts::qbRecDirectionOutbound(l10n);
    return texts::qbRecStatusInSync(l10n);
}

// An absent id and an empty one both give no path. Orders and invoices share one page: an order
// with id 42 gives "invoice?txnId=42".
std::optional<QString> qbDocPath(const QbReconciliationRow &row)
{
    const QString id = row.quickbooksId.value_or(QString());
    if (id.isEmpty())
        return std::nullopt;
    if (row.entity == u"quote")
        return u"estimate?txnId="_s + id;
    if (row.entity == u"order" || row.entity == u"invoice")
        return u"invoice?txnId="_s + id;
    if (row.entity == u"payment")
        return u"recvpayment?txnId="_s + id;
    return std::nullopt;
}

// The pointer leads into `reconciliation.rows`, so it holds only while that object lives
// unchanged. The first match wins; null means that the check has no such row.
const QbReconciliationRow *qbRowFor(
    const QbReconciliation &reconciliation, const QString &entity, const QString &id)
{
    for (const QbReconciliationRow &row : reconciliation.rows)
        if (row.entity == entity && row.localId == id)
            return &row;
    return nullptr;
}

std::optional<QbBadgeLook> qbBadgeLook(const AppLocalizations &l10n, const QbReconciliationRow &row,
    const std::function<QString(double)> &money)
{
    // Severity alone decides whether there is a line and in which tone; the status only supplies
    // the words.
    if (row.severity == u"in_sync")
        return std::nullopt;
    QbBadgeLook look;
    if (row.severity == u"error")
        look = { QbTone::error, u"error_outline"_s };
    else if (row.severity == u"warning")
        look = { QbTone::warning, u"warning"_s };
    else
        look = { QbTone::success, u"check_circle"_s };
    look.text = qbStatusLabel(l10n, row);
    // For an amount mismatch of 100 here and 80 there, both go through `money` and stand side by
    // side, the app's first. A missing QuickBooks figure is written as `money(0)`.
    const auto difference = [&](double app, std::optional<double> quickBooks) {
        return texts::qbRecSideApp(l10n) + u' ' + money(app) + u" · QuickBooks "_s
            + money(quickBooks.value_or(0));
    };
    if (row.status == u"balance_mismatch")
        look.text += u" · "_s + difference(row.localBalance.value_or(0), row.quickbooksBalance);
    else if (row.status == u"amount_mismatch")
        look.text += u" · "_s + difference(row.localAmount, row.quickbooksAmount);
    look.offersCredit = row.status == u"unapplied_in_quickbooks";
    return look;
}

std::optional<QbSummaryLook> qbSummaryLook(
    const AppLocalizations &l10n, const std::optional<QbReconciliation> &reconciliation)
{
    if (!reconciliation || !reconciliation->connected)
        return std::nullopt;
    const QbReconciliationCounts &counts = reconciliation->counts;
    const qsizetype onlyThere = reconciliation->quickbooksOnly.size();
    // Tested before the unreachable case, so a check that compared nothing shows no line even when
    // QuickBooks could not be reached.
    if (counts.inSync == 0 && counts.warning == 0 && counts.error == 0 && onlyThere == 0)
        return std::nullopt;
    const bool allMatch = counts.warning == 0 && counts.error == 0 && onlyThere == 0;
    // Comes before the all-match case: counts without a difference must not read as a full match
    // while QuickBooks was out of reach.
    if (reconciliation->quickbooksUnreachable)
        return QbSummaryLook { QbTone::neutral, u"cloud_off"_s, texts::qbRecUnreachable(l10n),
            !allMatch };
    if (allMatch)
        return QbSummaryLook { QbTone::success, u"check_circle"_s, texts::qbRecAllMatch(l10n),
            false };
    QStringList pieces;
    if (counts.error > 0)
        pieces.append(texts::qbRecOffCount(l10n, int(counts.error)));
    if (counts.warning > 0)
        pieces.append(texts::qbRecReviewCount(l10n, int(counts.warning)));
    if (onlyThere > 0)
        pieces.append(texts::qbOnlyCount(l10n, int(onlyThere)));
    // Two errors, no warnings and one document only in QuickBooks give two pieces and the error
    // tone; without the errors, the one piece left has the warning tone.
    return QbSummaryLook { counts.error >= 1 ? QbTone::error : QbTone::warning, u"error_outline"_s,
        pieces.join(u" · "_s), true };
}
