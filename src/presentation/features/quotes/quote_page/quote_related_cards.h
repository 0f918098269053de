#pragma once

#include "presentation/common/quotes/quote_totals.h"

#include <QList>
#include <QString>

#include <functional>

class AppLocalizations;
class QWidget;
struct ContractSummary;
struct OrderSummary;
struct PaymentSummary;

/// What the related cards need of their page: its texts, how it writes money (in the quote's
/// currency, "***" while hidden) and how it opens another page's location.
struct QuoteRelatedContext {
    const AppLocalizations &l10n;
    QuoteMoneyFormat money;
    std::function<void(const QString &location)> open;
};

/// The orders made from the quote; each opens its order's page.
[[nodiscard]] QWidget *quoteRelatedOrdersCard(
    const QList<OrderSummary> &orders, const QuoteRelatedContext &context);
/// The payments received on the quote under their total; for reading only.
[[nodiscard]] QWidget *quoteRelatedPaymentsCard(
    const QList<PaymentSummary> &payments, const QuoteRelatedContext &context);
/// The contracts sent for the quote; each opens its contract's page.
[[nodiscard]] QWidget *quoteRelatedContractsCard(
    const QList<ContractSummary> &contracts, const QuoteRelatedContext &context);
