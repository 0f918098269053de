#pragma once

#include <QList>
#include <QString>

#include <functional>

class AppLocalizations;
class QWidget;
struct Installment;
struct Invoice;
struct InvoicePageFormats;
struct Payment;

/// "333.33 · Mar 5, 2026", with what was paid and what is left of a partly paid instalment.
QString installmentSummary(const Installment &installment, const QString &currency,
    const InvoicePageFormats &formats, const AppLocalizations &l10n);

/// Whether the plan still has something to change: active with an instalment not yet paid.
bool isPlanEditable(const Invoice &invoice);

/// The invoice's payment plan: its status and frequency, how many instalments are paid, the
/// deposit credit, and one row per instalment with the payment that settled it, or what was
/// paid of it so far. Amounts in the invoice's currency. `payments` is empty while the payments
/// have not loaded. A tap on an instalment's row runs `open` with it.
QWidget *invoicePlanCard(const Invoice &invoice, const QList<Payment> &payments,
    const InvoicePageFormats &formats, const AppLocalizations &l10n,
    const std::function<void()> &editPlan, const std::function<void(const Installment &)> &open);
