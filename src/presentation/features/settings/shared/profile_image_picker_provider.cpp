/*
 * Joins the desktop image picker and the crop screen into one shared picker service.
 */
#include "presentation/features/settings/shared/profile_image_picker_provider.h"

#include "presentation/common/media/crop_screen_cropping.h"

std::shared_ptr<ImagePickerService> makeProfileImagePicker()
{
    return std::make_shared<ImagePickerService>(
        makeDesktopImagePicker(), std::make_shared<CropScreenCropping>());
}
