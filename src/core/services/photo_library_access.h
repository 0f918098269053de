#pragma once

#include <qcoro/qcorotask.h>

/// Whether the image pickers may read the photo library. On the desktop the library is the
/// user's own folders, which need no permission.
QCoro::Task<bool> ensurePhotoLibraryAccess();
