#pragma once

#include "core/services/image_picker_service.h"

#include "state/providers.h"

#include <memory>

/// The image chooser of the company's logos: the system's file dialog, no crop screen,
/// unless a test puts another in its place.
std::shared_ptr<ImagePickerService> makeCompanyImagePicker();

inline const auto companyImagePickerProvider
    = state::provider([](state::Ref &) { return makeCompanyImagePicker(); });
