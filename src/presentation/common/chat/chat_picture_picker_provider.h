#pragma once

#include "core/services/image_picker_service.h"

#include "state/providers.h"

#include <memory>

// Where the chats' pictures and the groups' photos are chosen: the desktop's file chooser,
// unless a test puts another in its place.
inline const auto chatPicturePickerProvider = state::provider(
    [](state::Ref &) -> std::shared_ptr<ImagePickingFacility> { return makeDesktopImagePicker(); },
    state::Lifetime::KeepAlive);
