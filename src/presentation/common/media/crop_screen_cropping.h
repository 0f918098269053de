#pragma once

#include "core/services/image_picker_service.h"

/// Profile pictures cropped on the crop screen over the caller's window: the cut bytes, or none
/// when the screen was closed without cutting (nothing is kept then).
class CropScreenCropping final : public ProfileImageCropping {
public:
    QCoro::Task<std::optional<QByteArray>> crop(
        QPointer<QWidget> context, QByteArray image) override;
};
