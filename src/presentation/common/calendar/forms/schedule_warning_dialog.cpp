/*
 * Books an activity and, when the calendar objects with warnings, asks whether to book it anyway.
 * bookPastWarnings sends the write unforced, passes any warnings to the answer callback and
 * repeats the write with force after a yes. The shorter overload supplies the warning dialog as
 * that callback. The owner may be destroyed during any wait, so it is held in a QPointer and
 * checked again afterwards.
 */
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/calendar_refusal.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kScheduleAnyway = 10;

} // namespace

QCoro::Task<bool> showScheduleWarningDialog(QWidget *context, QStringList warnings)
{
    if (!context)
        co_return false;
    const AppLocalizations l10n = AppLocalizations::of(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::scheduleWarning(l10n), context);
    dialog->setObjectName(u"scheduleWarningDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setIconName(u"warning_amber"_s);
    for (const QString &warning : warnings) {
        auto *line = new QLabel(u"• "_s + warning);
        line->setWordWrap(true);
        dialog->contentLayout()->addWidget(line);
    }
    auto *question = new QLabel(texts::scheduleWarningConfirm(l10n));
    question->setWordWrap(true);
    dialog->contentLayout()->addWidget(question);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"scheduleWarningCancel"_s);
    dialog->addAction(texts::scheduleAnyway(l10n), ui::Dialog::ActionRole::Primary, kScheduleAnyway)
        ->setObjectName(u"scheduleWarningForce"_s);
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    // Only the button for scheduling anyway yields this code; cancelling or closing the dialog
    // counts as a no.
    co_return co_await std::move(answering) == kScheduleAnyway;
}

QCoro::Task<bool> bookPastWarnings(
    QWidget *owner, std::function<QCoro::Task<>(bool force)> write, CalendarWarningAnswer answer)
{
    QPointer<QWidget> page(owner);
    bool force = false;
    // Force is off in the first round and stays on after a yes. A forced write that again meets
    // warnings asks once more.
    for (;;) {
        // Declared outside the try block because C++ forbids co_await in a catch handler: the
        // warnings are carried out and the question is asked below.
        std::optional<QStringList> warnings;
        try {
            auto writing = write(force);
            co_await std::move(writing);
            // The booking is stored at this point even if the page is gone, so false does not
            // prove that nothing was written.
            co_return bool(page);
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            warnings = calendarWarningsOf(failure);
            if (!warnings) {
                SnackBarHelper::showApiError(page, failure);
                co_return false;
            }
        }
        if (!page)
            co_return false;
        auto asking = answer(*warnings);
        // The page is checked after the answer, so a yes given as the page goes away does not
        // write again.
        if (!co_await std::move(asking) || !page)
            co_return false;
        force = true;
    }
}

QCoro::Task<bool> bookPastWarnings(QWidget *owner, std::function<QCoro::Task<>(bool force)> write)
{
    // The lambda is a coroutine that reads its capture after it starts, so its closure must
    // outlive the call. The other overload ensures this by holding the callback as a by-value
    // parameter in its own frame.
    return bookPastWarnings(owner, std::move(write),
        [owner = QPointer<QWidget>(owner)](QStringList warnings) -> QCoro::Task<bool> {
            if (!owner)
                co_return false;
            auto asking = showScheduleWarningDialog(owner, std::move(warnings));
            co_return co_await std::move(asking);
        });
}
