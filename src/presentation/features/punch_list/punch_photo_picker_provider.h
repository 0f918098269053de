#pragma once

#include "core/services/image_picker_service.h"

#include "state/providers.h"

#include <memory>

// Where the punch list's photos are taken: the camera when there is one, else the desktop's
// file chooser, unless a test puts another in its place.
inline const auto punchPhotoPickerProvider = state::provider(
    [](state::Ref &) -> std::shared_ptr<ImagePickingFacility> { return makeDesktopImagePicker(); },
    state::Lifetime::KeepAlive);
