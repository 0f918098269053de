/*
 * Fills the registry with one object per plug-in name, all created here with the same owner. Names
 * without a desktop implementation still get an entry, an `UnavailablePlugin`.
 */
#include "plugins/desktop_plugins.h"

#include "plugins/connectivity.h"
#include "plugins/local_file_opener.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/secure_storage_plugin.h"
#include "plugins/time_zone.h"
#include "plugins/url_launcher.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace plugins {

namespace {

constexpr const char *kCredentialService = "Torvanel";

// Where the credentials go on a desktop without a credential service: the application's own
// data folder.
QString credentialFallbackFile()
{
    // The path depends on the application's name as Qt knows it, so that must be set before
    // registration. Only the path is built here; no folder is created.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + u"/credentials/session.json"_s;
}

} // namespace

void registerDesktopPlugins(Registry &registry, QObject *owner)
{
    // The empty probe makes `Connectivity` choose this machine's own; likewise the empty opener
    // below makes `LocalFileOpener` use the desktop's services.
    registry.add(QString::fromLatin1(names::kConnectivity), new Connectivity({}, owner));
    registry.add(QString::fromLatin1(names::kSecureStorage),
        new SecureStoragePlugin(
            QString::fromLatin1(kCredentialService), credentialFallbackFile(), owner));
    registry.add(QString::fromLatin1(names::kTimeZone), new TimeZone(owner));
    registry.add(QString::fromLatin1(names::kUrlLauncher), new UrlLauncher({}, owner));
    registry.add(QString::fromLatin1(names::kLocalFileOpener), new LocalFileOpener({}, owner));
    for (const char *name : { names::kPushMessaging, names::kAppleSignIn, names::kContacts,
             names::kInAppReview, names::kVideoPlayback }) {
        registry.add(QString::fromLatin1(name), new UnavailablePlugin(owner));
    }
}

} // namespace plugins
