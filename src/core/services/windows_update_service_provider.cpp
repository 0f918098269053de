/*
 * Assembles the update service from the application's own version data, the configured release
 * source and a process launcher. Each call builds a new service with its own HTTP client; only the
 * clock comes from a shared provider.
 */
#include "core/services/windows_update_service_provider.h"
#include "core/config/outside_services.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/app_info.h"

#include "http/client.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace windowsupdatelauncher {
namespace {

class ProcessInstallerLauncher final : public InstallerLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
    // exit() asks the event loop to end and then returns, so installUpdate() still reaches its
    // return value.
    void exitApplication(int code) override { QCoreApplication::exit(code); }
};

} // namespace
} // namespace windowsupdatelauncher

std::shared_ptr<WindowsUpdateService> buildWindowsUpdateService(state::Ref &ref)
{
    AppInfo info;
    // Must run before the settings are filled, since they copy the version and build number.
    info.load();
    WindowsUpdateService::Settings settings { .organisation
        = OutsideServices::releaseOrganisation(),
        .repository = OutsideServices::releaseRepository(),
        .publisher = OutsideServices::installerPublisher(),
        .downloadFolder
        = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
              .filePath(u"updates"_s),
        .installedVersion = info.version,
        .installedBuildNumber = info.buildNumber };
    // The base address completes the relative release path; installer downloads bring their own
    // full address.
    auto feed = std::make_shared<http::Client>(
        http::BaseOptions { .baseUrl = OutsideServices::releaseFeedOrigin() });
    return std::make_shared<WindowsUpdateService>(std::move(settings), std::move(feed),
        ref.watch(appClockProvider), std::make_shared<RefusingInstallerVerifier>(),
        std::make_shared<windowsupdatelauncher::ProcessInstallerLauncher>());
}
