#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct QuoteLineItem;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether sending may go on: at once when every catalogue cabinet has a price; otherwise the
/// user's answer to the warning. Choosing to set the prices opens the catalogue pricing of the
/// quote and waits for it to close; either way that stops the sending.
QCoro::Task<bool> confirmSendUnpriced(
    QWidget *page, QString quoteId, QList<QuoteLineItem> lines, QString currency);

/// Tells that the quote went out; the first time, while notifications were never asked for,
/// offers them instead.
void showQuoteSentConfirmation(QWidget *page, state::Scope &scope, const QString &success);
