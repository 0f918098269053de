/*
 * Builds the services an avatar sheet needs and opens that sheet. The picker, the HTTP client's
 * base URL, the secure storage and the clock are read from `scope` once, at the moment of opening.
 * Picking and uploading then run through the two callbacks in `services`, and the sheet reports
 * its result through `onChanged`.
 */
#include "presentation/common/clients/client_avatar_picker.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/storage_service.h"
#include "core/storage/secure_storage_service.h"
#include "l10n/page_texts.h"
#include "presentation/common/media/crop_screen_cropping.h"
#include "presentation/common/media/entity_avatar_picker_sheet.h"

#include "http/client.h"
#include "state/container.h"

std::shared_ptr<ImagePickerService> makeClientImagePicker()
{
    return std::make_shared<ImagePickerService>(
        makeDesktopImagePicker(), std::make_shared<CropScreenCropping>());
}

void openClientAvatarPicker(QWidget *context, state::Scope &scope, const QString &name,
    const QString &avatarUrl, std::function<void(const std::optional<QString> &)> onChanged,
    AvatarEntityKind kind)
{
    const auto picker = scope.read(clientImagePickerProvider);
    // Made anew for each opening, so the base URL is the one in force at that moment.
    const auto storage
        = std::make_shared<StorageService>(scope.read(httpClientProvider)->options().baseUrl,
            *scope.read(secureStorageServiceProvider));
    // The callbacks hold shared pointers by value, which keeps the picker and the storage alive
    // after this function returns; neither touches `scope` again.
    AvatarPickerServices services {
        .pickAndCrop = [picker](QPointer<QWidget> owner) -> QCoro::Task<std::optional<QByteArray>> {
            auto picking = picker->pickAndCropProfileImage(owner);
            co_return co_await std::move(picking);
        },
        .upload = [storage](QByteArray bytes, QString fileName, QString folder,
                      QByteArray contentType) -> QCoro::Task<QString> {
            auto uploading = storage->uploadBytes(
                std::move(bytes), std::move(fileName), std::move(folder), std::move(contentType));
            co_return co_await std::move(uploading);
        },
        .clock = scope.read(appClockProvider),
    };
    showEntityAvatarPicker(context, pageTexts(context), std::move(services),
        { .kind = kind, .name = name, .avatarUrl = avatarUrl, .onChanged = std::move(onChanged) });
}
