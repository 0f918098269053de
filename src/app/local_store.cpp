/*
 * Opens the on-disk box store and wraps it in a function that services call to get it.
 * `openLocalStore` turns a failure into a log line and a null pointer, and `sharedStoreOpener`
 * turns that null into an exception at each call. The lazy variant chains the two on its first
 * call.
 */
#include "app/local_store.h"

#include "box/box_store.h"

#include <QDir>
#include <QStandardPaths>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

const QString kNoCache = u"Local cache unavailable for this run: "_s;

} // namespace

std::shared_ptr<box::BoxStore> openLocalStore(const QString &folder, const StartupLog &log)
{
    if (folder.isEmpty()) {
        log(kNoCache + u"no application-support folder"_s);
        return nullptr;
    }
    if (!QDir().mkpath(folder)) {
        log(kNoCache + u"cannot create "_s + folder);
        return nullptr;
    }
    try {
        return std::make_shared<box::BoxStore>(folder);
    } catch (const std::exception &failure) {
        log(kNoCache + QString::fromUtf8(failure.what()));
        return nullptr;
    }
}

BoxStoreOpener sharedStoreOpener(std::shared_ptr<box::BoxStore> store)
{
    return [store]() -> std::shared_ptr<box::BoxStore> {
        if (!store)
            throw box::BoxError("the local cache was not opened at start-up");
        return store;
    };
}

BoxStoreOpener storeOpenedOnFirstUse(QString folder, StartupLog log)
{
    // Held by a shared pointer so that copies of the returned opener share one opening; a
    // `once_flag` can be neither copied nor moved.
    struct Opening {
        std::once_flag once;
        BoxStoreOpener shared;
    };
    auto opening = std::make_shared<Opening>();
    return [opening, folder = std::move(folder), log = std::move(log)] {
        // Concurrent first callers wait here until the opening ends. A null store counts as done
        // as well, so a failed opening is not tried again.
        std::call_once(opening->once,
            [&] { opening->shared = sharedStoreOpener(openLocalStore(folder, log)); });
        return opening->shared();
    };
}

QString applicationSupportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
