#pragma once

#include "presentation/common/payments/check_photo.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the photo step before a manual payment came to: the payment goes out naming the
/// stored photo, without one, or not at all.
struct CheckPhotoStep {
    bool aborted = false;
    std::optional<QString> storedPath;
};

/// Stores the photo of a check payment before the payment is sent. Nothing is stored for another
/// method or without a photo. A failed upload asks whether to go on without the photo; a page
/// closed meanwhile, or a cancel, ends the recording without a word.
QCoro::Task<CheckPhotoStep> uploadCheckPhotoOrAsk(
    QWidget *screen, state::Scope &scope, std::optional<CheckPhoto> photo, bool checkMethod);
