#pragma once

#include "core/services/image_picker_service.h"
#include "presentation/common/payments/check_photo.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

/// The check photo uploads keep no state; a failure reaches the caller.
struct CheckPhotoUploadsIdle {
    bool operator==(const CheckPhotoUploadsIdle &) const = default;
};

/// Stores a check's photo in the backend's "check_photos" folder under a name of its own and
/// gives the stored file's path, which the payment then names. Each call stores it anew.
class CheckPhotoUploads final : public state::Notifier<CheckPhotoUploadsIdle> {
public:
    CheckPhotoUploadsIdle build() override { return {}; }

    QCoro::Task<QString> upload(CheckPhoto photo);
};

inline const auto checkPhotoUploadsProvider = state::notifierProvider<CheckPhotoUploads>();

// Where the user picks a check's photo: the desktop's file chooser, unless a test puts another in
// its place.
inline const auto checkPhotoPickerProvider = state::provider(
    [](state::Ref &) -> std::shared_ptr<ImagePickingFacility> { return makeDesktopImagePicker(); },
    state::Lifetime::KeepAlive);
