/*
 * Lets the user pick a payment from a list, either a QuickBooks candidate to link through the
 * backend or a recorded payment that is only handed back. Both QuickBooks pickers supply a loader
 * and a linker to one shared coroutine, which loads, asks, links and reports. Candidates are raw
 * JSON, read through small helpers that treat a member of the wrong type as missing. The index
 * returned by the choice dialog is used directly on the source list, so choices must stay in the
 * same order and number as their source.
 */
#include "presentation/common/payments/payment_link_pickers.h"

#include "core/utils/icu_text.h"
#include "data/models/accounting/quickbooks_document_mappings.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/payment_choice_dialog.h"
#include "presentation/common/payments/payment_writes_holder.h"

#include "state/container.h"

#include <QLocale>
#include <QPointer>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const QString kSeparator = u" \u00B7 "_s;

// A missing key, a null and a value that is not a string all give nullopt, so a document number
// sent as a JSON number counts as missing. Looking up a key in JSON that is not an object finds
// nothing and does not throw.
std::optional<QString> textOf(const Json &candidate, const char *key)
{
    const auto found = candidate.find(key);
    if (found == candidate.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// Only a JSON number counts; an amount sent as the text "12.50" gives nullopt.
std::optional<double> candidateAmount(const Json &candidate)
{
    const auto found = candidate.find("amount");
    if (found == candidate.end() || !found->is_number())
        return std::nullopt;
    return found->get<double>();
}

// A method made only of spaces counts as missing, so neither the detail line nor the link carries
// a blank one.
std::optional<QString> methodOf(const Json &candidate)
{
    const QString method = textOf(candidate, "payment_method").value_or(QString()).trimmed();
    return method.isEmpty() ? std::nullopt : std::optional(method);
}

QString qbDateText(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return {};
    // The first ten characters are the date part of an ISO timestamp: "2024-03-05T10:00:00Z" is
    // read as "2024-03-05", with no time zone shift that could move the day. Text that does not
    // parse is shown whole instead of being dropped.
    const QDate date = QDate::fromString(text->left(10), Qt::ISODate);
    if (!date.isValid())
        return *text;
    return icutext::formatSkeleton(QLocale().bcp47Name(), u"yMMMd"_s, QDateTime(date, QTime()));
}

// Empty parts are left out before joining, so a missing date or method leaves no stray separator.
QString joined(const QStringList &parts)
{
    QStringList shown;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            shown.append(part);
    }
    return shown.join(kSeparator);
}

} // namespace

// Trimming removes the space left in front when there is no currency: "USD" and 1250 give "USD
// 1250.00", no currency gives "1250.00". A missing amount is shown as 0.00.
QString qbCandidateTitle(const Json &candidate)
{
    const QString currency = textOf(candidate, "currency").value_or(QString());
    return (currency + u' ' + QString::number(candidateAmount(candidate).value_or(0), 'f', 2))
        .trimmed();
}

QString qbCandidateDetail(const Json &candidate)
{
    const auto docNumber = textOf(candidate, "doc_number");
    return joined({ qbDateText(textOf(candidate, "payment_date")),
        methodOf(candidate).value_or(QString()),
        candidate.contains("doc_number") ? u"#"_s + docNumber.value_or(QString()) : QString() });
}

// Unlike in the title, a missing amount stays empty here and is not replaced by 0, so no invented
// value goes out with the link.
QuickBooksPaymentLink qbCandidateLink(const Json &candidate)
{
    return { .amount = candidateAmount(candidate),
        .docNumber = textOf(candidate, "doc_number"),
        .paymentDate = textOf(candidate, "payment_date"),
        .paymentMethod = methodOf(candidate) };
}

// The callbacks are taken by value so that they live in the coroutine across its waits. False
// covers a failed load or link, an empty list, a cancelled choice and a widget that is gone before
// linking starts.
QCoro::Task<bool> pickAndLinkQbPayment(
    QWidget *contextWidget, LoadCandidates loadCandidates, LinkCandidate link)
{
    // The widget can be destroyed during a wait, so it is held weakly and tested again before it
    // is used.
    QPointer<QWidget> context(contextWidget);
    auto loading = awaitAction(context, loadCandidates());
    // No value means the load did not succeed, which ends quietly here; a loaded but empty list
    // gets its own message below.
    const std::optional<QList<Json>> loaded = co_await std::move(loading);
    if (!loaded || !context)
        co_return false;
    const QList<Json> &candidates = *loaded;
    const AppLocalizations l10n = AppLocalizations::of(context);
    if (candidates.isEmpty()) {
        SnackBarHelper::showInfo(context, texts::noUnlinkedQuickbooksPayments(l10n));
        co_return false;
    }
    QList<PaymentChoice> choices;
    // One choice per candidate, in the same order: the chosen index is used on the candidates
    // afterwards, so skipping or sorting here would link the wrong payment.
    for (const Json &candidate : candidates) {
        choices.append({ u"receipt"_s, qbCandidateTitle(candidate), qbCandidateDetail(candidate),
            textOf(candidate, "note").value_or(QString()) });
    }
    const auto chosen = PaymentChoiceDialog::choose(context, texts::selectQuickbooksPayment(l10n),
        texts::selectQuickbooksPaymentHint(l10n), choices);
    if (!chosen || !context)
        co_return false;
    auto linking = awaitAction(context, link(candidates.at(*chosen)));
    if (!co_await std::move(linking))
        co_return false;
    // The link is already made at this point, so a vanished widget only drops the message and the
    // result is still true.
    if (context)
        SnackBarHelper::showSuccess(context, texts::paymentLinkedToQuickbooks(l10n));
    co_return true;
}

QCoro::Task<bool> showLinkQbPaymentPicker(QWidget *context, state::Scope &scope, QString paymentId)
{
    // The scope is used only here; the lambdas capture the notifier and the id by value, so they
    // do not refer back to the parameters.
    const auto writes = scope.notifier(paymentWritesProvider);
    auto picking = pickAndLinkQbPayment(
        context, [writes, paymentId]() { return writes->quickBooksCandidates(paymentId); },
        [writes, paymentId](Json candidate) {
            const QString quickBooksId
                = textOf(candidate, "quickbooks_payment_id").value_or(QString());
            return writes->linkToQuickBooks(paymentId, quickBooksId, qbCandidateLink(candidate));
        });
    co_return co_await std::move(picking);
}

QCoro::Task<bool> showLinkQbInstallmentPaymentPicker(
    QWidget *context, state::Scope &scope, QString installmentId)
{
    const auto writes = scope.notifier(paymentWritesProvider);
    auto picking = pickAndLinkQbPayment(
        context,
        [writes, installmentId]() {
            return writes->quickBooksInstallmentCandidates(installmentId);
        },
        [writes, installmentId](Json candidate) {
            const QString quickBooksId
                = textOf(candidate, "quickbooks_payment_id").value_or(QString());
            return writes->linkInstallmentToQuickBooks(
                installmentId, quickBooksId, qbCandidateLink(candidate));
        });
    co_return co_await std::move(picking);
}

// Runs without a coroutine, as nothing is loaded or sent. Nullopt means no widget, nothing to
// choose from or a cancelled dialog; otherwise the caller receives its own copy of the payment.
std::optional<Payment> showLinkExistingPaymentPicker(QWidget *context,
    const std::function<QString(double)> &amountFormat,
    const std::function<QString(const DateTime &)> &dateFormat, const QList<Payment> &payments)
{
    if (!context)
        return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    if (payments.isEmpty()) {
        SnackBarHelper::showInfo(context, texts::noLinkablePayments(l10n));
        return std::nullopt;
    }
    QList<PaymentChoice> choices;
    for (const Payment &payment : payments) {
        // The "#" is added only to a reference that has text, so an empty one disappears from the
        // line entirely.
        const QString reference = payment.referenceNumber.value_or(QString());
        choices.append({ u"payments"_s, amountFormat(payment.amount),
            joined({ payment.paymentMethod, dateFormat(payment.paymentDate),
                reference.isEmpty() ? QString() : u"#"_s + reference }),
            {} });
    }
    const auto chosen
        = PaymentChoiceDialog::choose(context, texts::selectPaymentToSettleInstallment(l10n),
            texts::selectPaymentToSettleInstallmentHint(l10n), choices);
    if (!chosen)
        return std::nullopt;
    return payments.at(*chosen);
}
