#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

/// Asks for an optional comment on an approval step under `title`: the text as typed (empty
/// when none was written), or none when the user cancels.
QCoro::Task<std::optional<QString>> askApprovalComment(
    QWidget *context, QString title, QString confirmLabel);

/// Asks why the quote is rejected: the reason as typed, never blank, or none when the user
/// cancels. A blank reason keeps the dialog open with its message.
QCoro::Task<std::optional<QString>> askRejectionReason(QWidget *context);
