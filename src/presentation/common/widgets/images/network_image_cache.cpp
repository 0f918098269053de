/*
 * Creates a single picture loader on first use and hands out references to it. Addresses are
 * filtered against that same loader's credentials origin, so both functions share one state.
 */
#include "presentation/common/widgets/images/network_image_cache.h"

#include "core/network/stored_file_address.h"

#include "http/client.h"
#include "ui/disk_image_cache.h"
#include "ui/network_image_loader.h"

#include <QCoreApplication>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kPictureCacheBytes = 100 * 1024 * 1024;
constexpr int kLargestPictureSide = 4096;

} // namespace

ui::NetworkImageLoader &networkImageCache()
{
    // The lambda runs only on the first call. It passes qApp to the loader, so the application
    // object must exist by then.
    static ui::NetworkImageLoader *loader = [] {
        http::BaseOptions options;
        options.responseType = http::ResponseType::Bytes;
        options.receiveTimeout = std::chrono::seconds(30);
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/images"_s;
        return new ui::NetworkImageLoader(std::make_shared<http::Client>(std::move(options)),
            std::make_shared<ui::DiskImageCache>(folder, kPictureCacheBytes),
            QSize(kLargestPictureSide, kLargestPictureSide), qApp);
    }();
    return *loader;
}

QString storedPictureAddress(const QString &address)
{
    // Asking for the origin creates the loader if nothing has used it yet.
    return isStoredFileAddress(address, networkImageCache().credentialsOrigin()) ? address
                                                                                 : QString();
}
