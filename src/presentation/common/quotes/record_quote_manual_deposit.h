#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The quote whose deposit a user records by hand.
struct QuoteDepositTarget {
    QString quoteId;
    double depositAmount = 0;
    QString currency;
    std::optional<QString> quoteNumber;
    std::optional<QString> orderId;
};

/// Opens the manual deposit dialog for the quote; once a deposit is recorded, refreshes every
/// state that shows it and confirms it. True when recorded.
QCoro::Task<bool> recordQuoteManualDeposit(
    QWidget *context, state::Scope &scope, QuoteDepositTarget target);
