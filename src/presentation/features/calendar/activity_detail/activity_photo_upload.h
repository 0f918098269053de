#pragma once

#include <QString>

#include <qcoro/qcorofwd.h>

class QWidget;
namespace state {
class Container;
}

// Lets the user take a picture, or choose several where there is no camera, and uploads each as
// a photo of `photoType` ("before", "during", "after"), in order. A chooser that fails says so,
// unless a pick is already running; a failed upload throws, for the caller's `runAction` to
// show. Nothing more is sent once `context` is gone.
QCoro::Task<> pickAndUploadActivityPhoto(
    QWidget *context, state::Container &scope, QString activityId, QString photoType);
