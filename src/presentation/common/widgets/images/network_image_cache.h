#pragma once

#include <QString>

namespace ui {
class NetworkImageLoader;
}

/// The process-wide loader of pictures shown from addresses (avatars, logos, thumbnails): a
/// capped disk cache, pictures decoded only up to a size limit, failures quiet.
ui::NetworkImageLoader &networkImageCache();

/// `address` when it is a file the program's own backend stores, else empty: a teammate's
/// picture is fetched from nowhere else (`isStoredFileAddress`).
[[nodiscard]] QString storedPictureAddress(const QString &address);
