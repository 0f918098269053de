#pragma once

#include "core/services/image_picker_service.h"
#include "presentation/common/media/avatar_entity_kind.h"

#include "state/providers.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The chooser of a client's picture: the system's file dialog with the crop screen, unless a
/// test puts another in its place.
std::shared_ptr<ImagePickerService> makeClientImagePicker();

inline const auto clientImagePickerProvider
    = state::provider([](state::Ref &) { return makeClientImagePicker(); });

/// Opens the picture sheet of a client (or, by `kind`, an account) named `name`; `onChanged`
/// gets the stored picture's URL, or none when the picture was removed. Closing the sheet
/// otherwise reports nothing.
void openClientAvatarPicker(QWidget *context, state::Scope &scope, const QString &name,
    const QString &avatarUrl, std::function<void(const std::optional<QString> &)> onChanged,
    AvatarEntityKind kind = AvatarEntityKind::client);
