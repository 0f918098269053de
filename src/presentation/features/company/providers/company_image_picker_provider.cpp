#include "presentation/features/company/providers/company_image_picker_provider.h"

std::shared_ptr<ImagePickerService> makeCompanyImagePicker()
{
    // The company's pictures are taken whole: nothing of a logo is cut away.
    return std::make_shared<ImagePickerService>(makeDesktopImagePicker());
}
