#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct TeamMember;

/// What a submission for approval names: the approver chosen, none for all of them, and the
/// comment as typed.
struct QuoteApprovalRequest {
    std::optional<QString> approverId;
    QString comment;
};

/// Asks whether to approve the quote, with an optional comment: the text as typed (empty when
/// none was written), or none when the user cancels.
QCoro::Task<std::optional<QString>> askApproveComment(QWidget *context);

/// Asks whom to submit the quote to, one of `approvers` or all of them, with an optional
/// comment; none when the user cancels.
QCoro::Task<std::optional<QuoteApprovalRequest>> askApprovalRequest(
    QWidget *context, QList<TeamMember> approvers);

/// Asks why the quote is rejected: the reason as typed, never blank, or none when the user
/// cancels. A blank reason keeps the dialog open with its message.
QCoro::Task<std::optional<QString>> askRejectionReason(QWidget *context);
