#pragma once

#include "app/startup_log.h"
#include "core/providers/platform_providers.h"

#include <memory>

namespace box {
class BoxStore;
}

/// Opens the box store in `folder` (created when missing). When the folder is unknown or cannot
/// be created, or the store cannot be opened there, logs why and gives nothing: the run then
/// goes on without the local cache.
std::shared_ptr<box::BoxStore> openLocalStore(const QString &folder, const StartupLog &log);

/// How services reach the store opened at start-up: they share it; without one, they get the
/// store's failure and go on without the cache.
BoxStoreOpener sharedStoreOpener(std::shared_ptr<box::BoxStore> store);

/// The operating system's folder for the application's own data.
QString applicationSupportFolder();
