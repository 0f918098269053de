#include "presentation/features/calendar/activity_detail/activity_photo_upload.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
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
    std::optional<QString> file;
    try {
        const ImageSource source = picker->hasCamera() ? ImageSource::camera : ImageSource::gallery;
        const PickLimits limits { 1920, 1920, 80 };
        file = co_await picker->pickSingle(source, limits);
    } catch (const ImagePickingError &failure) {
        if (view && failure.code() != u"multiple_request")
            SnackBarHelper::showApiError(view, std::current_exception());
        co_return;
    }
    if (!file || !view)
        co_return;
    const auto actions = scope.notifier(activityActionsProvider);
    co_await actions->uploadActivityPhoto(activityId, *file, photoType);
}
