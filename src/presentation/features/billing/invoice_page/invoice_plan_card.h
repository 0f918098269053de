#pragma once

#include <QList>

#include <functional>

class AppLocalizations;
class QWidget;
struct Installment;
struct Invoice;
struct InvoicePageFormats;
struct Payment;

/// Whether the plan still has something to change: active with an instalment not yet paid.
bool isPlanEditable(const Invoice &invoice);

/// The invoice's payment plan: its status and frequency, how many instalments are paid, the
/// deposit credit, and one row per instalment with the payment that settled it. Amounts in
/// the user's currency. `payments` is empty while the payments have not loaded.
/// A tap on an instalment's row runs `open` with it.
QWidget *invoicePlanCard(const Invoice &invoice, const QList<Payment> &payments,
    const InvoicePageFormats &formats, const AppLocalizations &l10n,
    const std::function<void()> &editPlan, const std::function<void(const Installment &)> &open);
