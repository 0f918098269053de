#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Where the page goes once a quote is accepted: the order made with the acceptance.
using OpenOrder = std::function<void(const QString &orderId)>;

/// Records that the client accepted the quote elsewhere: asks for a comment and for the
/// automations of the move the company's rule makes of the project, if any (dismissing that stops),
/// accepts, and when the project's accepted quote is in the way offers to supersede it with its
/// payment carried over or refunded. Opens the order the backend made with the acceptance, else
/// asks whether to make one (`createOrder`), unless the company's rule waits for the deposit.
QCoro::Task<void> markQuoteAcceptedFromPage(QWidget *page, state::Scope &scope, Quote quote,
    OpenOrder openOrder, std::function<void()> createOrder);

/// Returns an accepted quote to "Sent" after the user confirms, with an optional reason.
QCoro::Task<void> cancelQuoteAcceptanceFromPage(
    QWidget *page, state::Scope &scope, QString quoteId);
