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

/// How services reach the store when the start does not open it: opened in `folder` at the first
/// call, as `openLocalStore` opens it (a failure is logged then, once), and shared from then on.
/// A start that shows only the sign-in page loads no database engine.
BoxStoreOpener storeOpenedOnFirstUse(QString folder, StartupLog log);

/// The operating system's folder for the application's own data.
QString applicationSupportFolder();
