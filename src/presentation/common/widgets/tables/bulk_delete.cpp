/*
 * Runs a list of asynchronous deletions strictly one after another and counts how they end, with a
 * dialog showing the progress when there is a widget to show it over. The dialog and the coroutine
 * share one flag: Cancel sets it, and the loop reads it before each step. The dialog may vanish
 * during a step, so the loop tests its pointer again before each use.
 */
#include "presentation/common/widgets/tables/bulk_delete.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"

#include "ui/buttons/button.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString bulkDeleteFailureText(const std::exception_ptr &failure)
{
    // An exception_ptr can't be inspected directly, so it is thrown again to reach its message. It
    // must not be null; the caller passes one just taken from a catch block.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"unknown error"_s;
    }
}

} // namespace

BulkDeleteProgressDialog::BulkDeleteProgressDialog(const QString &title, int total, QWidget *parent)
    : ui::Dialog(title, parent)
    , _total(total)
    , _bar(new ui::LinearProgress)
    , _count(new QLabel)
{
    setObjectName(u"bulkDeleteProgress"_s);
    setDismissible(false);
    const ui::Theme &t = ui::theme();
    _bar->setObjectName(u"bulkDeleteBar"_s);
    _count->setObjectName(u"bulkDeleteCount"_s);
    _count->setAlignment(Qt::AlignHCenter);
    _count->setFont(t.font(t.text.bodySmall));
    contentLayout()->addWidget(_bar);
    contentLayout()->addSpacing(ui::theme().spacing.sm);
    contentLayout()->addWidget(_count);
    _cancel = addAction(texts::cancel(AppLocalizations::of(parent)), ActionRole::Secondary);
    _cancel->setObjectName(u"bulkDeleteCancel"_s);
    // The button is disabled at the first press, so a user can't ask twice while the current step
    // is still running.
    connect(_cancel, &ui::Button::clicked, this, [this] {
        _cancel->setEnabled(false);
        emit cancelPressed();
    });
    setFinished(0);
}

void BulkDeleteProgressDialog::setFinished(int finished)
{
    // A total of zero passes no value to the bar, which avoids dividing by zero. With 3 of 12
    // finished the bar gets 0.25 and the label reads "3 / 12".
    _bar->setValue(_total == 0 ? std::nullopt : std::optional<qreal>(qreal(finished) / _total));
    _count->setText(u"%1 / %2"_s.arg(finished).arg(_total));
}

// The parameters are taken by value so that the coroutine owns them while it is suspended;
// references could outlive what the caller passed.
QCoro::Task<BulkDeleteResult> runBulkDeleteSteps(
    QPointer<QWidget> context, QString title, QList<BulkDeleteStep> steps)
{
    BulkDeleteResult result;
    // Shared ownership keeps the flag valid for both the coroutine and the connected lambda,
    // whichever lasts longer.
    const auto cancelled = std::make_shared<bool>(false);
    QPointer<BulkDeleteProgressDialog> dialog;
    if (context) {
        dialog = new BulkDeleteProgressDialog(title, int(steps.size()), context);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &BulkDeleteProgressDialog::cancelPressed, dialog,
            [cancelled] { *cancelled = true; });
        dialog->open();
    }
    for (const BulkDeleteStep &step : steps) {
        // Cancelling does not interrupt a running step: it finishes and is counted, and the steps
        // after it are left out of both counts.
        if (*cancelled)
            break;
        try {
            if (co_await step.run())
                ++result.ok;
            else
                ++result.fail;
        } catch (...) {
            ++result.fail;
            // Only a thrown failure is stored, and a later one replaces it. A step that returns
            // false raises the count but leaves lastError as it was.
            result.lastError = std::current_exception();
            qDebug().noquote() << u"Bulk delete failed for %1: %2"_s.arg(
                step.description, bulkDeleteFailureText(result.lastError));
        }
        if (dialog)
            dialog->setFinished(result.ok + result.fail);
    }
    // Closing through done() works although reject() is empty, and WA_DeleteOnClose then deletes
    // the dialog.
    if (dialog)
        dialog->done(QDialog::Accepted);
    result.cancelled = *cancelled;
    co_return result;
}
