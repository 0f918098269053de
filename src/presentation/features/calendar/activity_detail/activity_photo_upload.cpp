#include "presentation/features/calendar/activity_detail/activity_photo_upload.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_check_out.h"
#include "presentation/common/calendar/activity_photo_picker_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

QCoro::Task<> pickAndUploadActivityPhoto(
    QWidget *context, state::Container &scope, QString activityId, QString photoType)
{
    QPointer<QWidget> view = context;
    const auto picker = scope.read(activityPhotoPickerProvider);
    // At most 1920 px a side, as JPEG at quality 85: what a crew's phone photo needs.
    const PickLimits limits { 1920, 1920, 85 };
    QStringList files;
    try {
        // With a camera the crew chooses between it and the library; without one, the library.
        std::optional<ImageSource> source = ImageSource::gallery;
        if (picker->hasCamera())
            source = co_await choosePhotoSource(view);
        if (!source || !view)
            co_return;
        if (*source == ImageSource::camera) {
            // Named: a temporary built inside a co_await expression is not safe with our
            // compiler.
            auto taking = picker->pickSingle(ImageSource::camera, limits);
            const std::optional<QString> taken = co_await std::move(taking);
            if (taken)
                files.append(*taken);
        } else {
            files = co_await picker->pickMultiple(limits, 0);
        }
    } catch (const ImagePickingError &failure) {
        if (view && failure.code() != u"multiple_request")
            SnackBarHelper::showApiError(view, std::current_exception());
        co_return;
    }
    const auto actions = scope.notifier(activityActionsProvider);
    // One after the other, in the order picked; a refusal stops the rest and is shown.
    for (const QString &file : files) {
        if (!view)
            co_return;
        co_await actions->uploadActivityPhoto(activityId, file, photoType);
    }
}
