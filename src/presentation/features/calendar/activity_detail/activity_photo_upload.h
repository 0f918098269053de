#pragma once

#include <QString>

#include <qcoro/qcorofwd.h>

class QWidget;
namespace state {
class Container;
}

// Lets the user choose one picture and uploads it as a photo of `photoType` ("before", "during",
// "after"). A chooser that fails says so, unless a pick is already running; a failed upload
// throws, for the caller's `runAction` to show. Nothing is shown once `context` is gone.
QCoro::Task<> pickAndUploadActivityPhoto(
    QWidget *context, state::Container &scope, QString activityId, QString photoType);
