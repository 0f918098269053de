#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct ScheduledActivity;
enum class ImageSource;
namespace state {
class Container;
}

// Checks the crew out of `activity` at the position given (none: sent without one): an install's
// sign-off first when the company asks for it, then, once checked out, the offers to collect the
// customer's signature and to add an "after" photo. Nothing is sent after the sign-off was
// backed out, and nothing is shown once `page` is gone. The check-out is made at `madeAt` (the
// tap), when given.
QCoro::Task<> runActivityCheckOut(QWidget *page, state::Container &scope,
    ScheduledActivity activity, std::optional<double> latitude, std::optional<double> longitude,
    std::optional<DateTime> madeAt = std::nullopt);

// The bottom sheet that asks whether the photo is taken with the camera or chosen from the
// library; none when it was dismissed.
QCoro::Task<std::optional<ImageSource>> choosePhotoSource(QWidget *context);

// Lets the user take or choose one photo and uploads it as an "after" photo of the activity.
QCoro::Task<> pickAndUploadCheckoutPhoto(
    QWidget *context, state::Container &scope, QString activityId);
