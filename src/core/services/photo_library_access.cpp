/*
 * Answers yes at once, without asking or waiting for anything.
 */
#include "core/services/photo_library_access.h"

QCoro::Task<bool> ensurePhotoLibraryAccess()
{
    co_return true;
}
