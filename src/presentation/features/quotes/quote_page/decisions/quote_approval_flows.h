#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct TeamMember;

namespace state {
class Container;
using Scope = Container;
} // namespace state

// The internal approval of a quote from its page: each asks, sends, reloads the quote and its
// history, and tells the outcome while `page` is still shown.

/// Who may approve a quote the signed-in user submits: the team's owners and admins and the
/// members granted the right to approve quotes, who have an account and are not that user, in
/// the team's order.
[[nodiscard]] QList<TeamMember> quoteApprovers(
    const QList<TeamMember> &team, const QString &signedInUserId);

/// Asks whom to submit the quote to, with an optional comment, and submits it for approval.
QCoro::Task<void> submitQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId);
/// Asks for an optional comment and approves the quote.
QCoro::Task<void> approveQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId);
/// Asks for the reason and rejects the quote.
QCoro::Task<void> rejectQuoteFromPage(QWidget *page, state::Scope &scope, QString quoteId);
