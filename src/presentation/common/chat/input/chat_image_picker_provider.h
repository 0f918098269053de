#pragma once

#include "core/services/image_picker_service.h"

#include "state/providers.h"

#include <memory>

// Where a chat's picture is picked: the desktop's file chooser, unless a test puts another in its
// place.
inline const auto chatImagePickerProvider = state::provider(
    [](state::Ref &) -> std::shared_ptr<ImagePickingFacility> { return makeDesktopImagePicker(); },
    state::Lifetime::KeepAlive);
