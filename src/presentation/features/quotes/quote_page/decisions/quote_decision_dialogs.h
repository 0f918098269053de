#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;
namespace ui {
class TextArea;
} // namespace ui

/// The optional comment of an approval step, empty.
ui::TextArea *approvalCommentField(const AppLocalizations &l10n);

/// Asks whether to approve the quote, with an optional comment: the text as typed (empty when
/// none was written), or none when the user cancels.
QCoro::Task<std::optional<QString>> askApproveComment(QWidget *context);

/// Asks why the quote is rejected: the reason as typed, never blank, or none when the user
/// cancels. A blank reason keeps the dialog open with its message.
QCoro::Task<std::optional<QString>> askRejectionReason(QWidget *context);
