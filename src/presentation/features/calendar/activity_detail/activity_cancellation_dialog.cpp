/*
 * Builds the cancellation dialog, holds its reason field to the limit and turns the dialog's
 * result code into the answer. Only the confirm button's code yields a reason; every other result
 * yields none.
 */
#include "presentation/features/calendar/activity_detail/activity_cancellation_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"

#include <QPlainTextEdit>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

// Differs from the 0 of the decline button, which is how the answer tells the two apart.
constexpr int kReasonConfirmed = 10;

// Keeps the field within the limit, as typed or pasted, and shows how much is used.
void limitReason(ui::TextArea *field)
{
    QPlainTextEdit *edit = field->textEdit();
    const auto showCount = [field](qsizetype used) {
        field->setHelperText(u"%1/%2"_s.arg(used).arg(kCancellationReasonLimit));
    };
    // Nothing has been typed yet, so no change signal has set the count; this puts in the first
    // 0/280.
    showCount(0);
    QObject::connect(edit, &QPlainTextEdit::textChanged, field, [edit, showCount] {
        const QString text = edit->toPlainText();
        if (text.size() > kCancellationReasonLimit) {
            // Replacing the text would emit `textChanged` and enter this handler again, hence the
            // blocker. It also puts the cursor at the start, so typing would go on in front of the
            // text if the cursor were not moved to the end.
            const QSignalBlocker blocker(edit);
            edit->setPlainText(text.left(kCancellationReasonLimit));
            edit->moveCursor(QTextCursor::End);
        }
        // `text` still holds the uncut input: after a paste of 300 characters the field keeps 280,
        // and the minimum makes the count say 280/280.
        showCount(std::min<qsizetype>(text.size(), kCancellationReasonLimit));
    });
}

} // namespace

QCoro::Task<std::optional<QString>> showActivityCancellationDialog(QWidget *context)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto *dialog = new ui::Dialog(texts::cancel(l10n), context);
    dialog->setObjectName(u"activityCancellationDialog"_s);
    auto *reason = new ui::TextArea(texts::cancellationReason(l10n), 3);
    reason->setObjectName(u"cancellationReason"_s);
    reason->setHint(texts::cancellationReasonHint(l10n));
    reason->setPrefixIcon(u"cancel"_s);
    limitReason(reason);
    dialog->contentLayout()->addWidget(reason);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, 0)
        ->setObjectName(u"cancellationDecline"_s);
    dialog->addAction(texts::yesCancel(l10n), ui::Dialog::ActionRole::Destructive, kReasonConfirmed)
        ->setObjectName(u"cancellationConfirm"_s);
    auto answering = answerOf<std::optional<QString>>(
        dialog, [reason](const ui::Dialog &, int result) -> std::optional<QString> {
            if (result != kReasonConfirmed)
                return std::nullopt;
            return reason->text().trimmed();
        });
    // Has to come before the wait, since the coroutine suspends at `co_await` until the dialog is
    // answered.
    reason->textEdit()->setFocus();
    co_return co_await std::move(answering);
}
