#include "presentation/features/company/providers/company_image_picker_provider.h"

#include "presentation/common/media/crop_screen_cropping.h"

std::shared_ptr<ImagePickerService> makeCompanyImagePicker()
{
    return std::make_shared<ImagePickerService>(
        makeDesktopImagePicker(), std::make_shared<CropScreenCropping>());
}
