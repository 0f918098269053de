/*
 * Picks one photo, reads it from disk and stores it through PunchWrites::storePhoto, giving back
 * the stored address. An empty result means that no photo was picked; failures come out as
 * exceptions, so callers can tell the two apart.
 */
#include "presentation/features/punch_list/punch_photo_upload.h"

#include "core/services/storage_service.h"
#include "presentation/features/punch_list/punch_items_manager.h"
#include "presentation/features/punch_list/punch_photo_picker_provider.h"
#include "presentation/features/punch_list/punch_rules.h"

#include "state/container.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

QCoro::Task<std::optional<QString>> takePunchPhoto(state::Scope &scope)
{
    const auto picker = scope.read(punchPhotoPickerProvider);
    const auto writes = scope.notifier(punchWritesProvider);
    const PickLimits limits { 2000, std::nullopt, 80 };
    auto picking = picker->pickSingle(
        picker->hasCamera() ? ImageSource::camera : ImageSource::gallery, limits);
    const std::optional<QString> path = co_await std::move(picking);
    if (!path)
        co_return std::nullopt;
    QFile file(*path);
    // An unreadable file throws before anything is uploaded.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    const QByteArray type = StorageService::contentTypeOf(*path);
    // The whole file is held in memory for the upload. When no content type can be told from the
    // path, it is sent as JPEG.
    auto storing = writes->storePhoto(file.readAll(),
        punchrules::photoFileName(*path, QFileInfo(*path).fileName()),
        type.isEmpty() ? QByteArray("image/jpeg") : type);
    co_return co_await std::move(storing);
}
