/*
 * Runs the upload that comes before a check payment and reduces its outcome to a CheckPhotoStep. A
 * stored path means the payment can name the photo, an empty step means it goes on without one,
 * and aborted means it is not sent.
 */
#include "presentation/common/payments/check_photo_step.h"

#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/payments/check_photo_uploads_holder.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <exception>

using namespace Qt::StringLiterals;

QCoro::Task<CheckPhotoStep> uploadCheckPhotoOrAsk(
    QWidget *screen, state::Scope &scope, std::optional<CheckPhoto> photo, bool checkMethod)
{
    if (!checkMethod || !photo)
        co_return CheckPhotoStep {};
    const QPointer<QWidget> alive(screen);
    // A coroutine cannot co_await inside a catch handler, so the handler only notes the failure
    // and the question is asked after it.
    bool failed = false;
    try {
        auto uploading = scope.notifier(checkPhotoUploadsProvider)->upload(*photo);
        QString path = co_await std::move(uploading);
        co_return CheckPhotoStep { .storedPath = std::move(path) };
    } catch (const std::exception &) {
        // The question below stands for the failure; its own text is not shown.
        failed = true;
    }
    if (!failed || !alive)
        co_return CheckPhotoStep { .aborted = true };
    const AppLocalizations l10n = pageTexts(alive);
    auto asking = ConfirmationDialog::ask(alive, texts::checkPhoto(l10n), texts::uploadFailed(l10n),
        { .confirmLabel = texts::proceedAnyway(l10n),
            .cancelLabel = texts::cancel(l10n),
            .type = ConfirmationDialogType::warning,
            .iconName = u"cloud_off"_s });
    const std::optional<bool> answer = co_await std::move(asking);
    // Only an explicit true goes on; false and a dialog closed without an answer both abort.
    co_return CheckPhotoStep { .aborted = answer != true };
}
