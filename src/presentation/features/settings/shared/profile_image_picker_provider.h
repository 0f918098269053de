#pragma once

#include "core/services/image_picker_service.h"

#include "state/providers.h"

#include <memory>

/// The chooser of the user's own picture: the system's file dialog with the crop screen,
/// unless a test puts another in its place.
std::shared_ptr<ImagePickerService> makeProfileImagePicker();

inline const auto profileImagePickerProvider
    = state::provider([](state::Ref &) { return makeProfileImagePicker(); });
