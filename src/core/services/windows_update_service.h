#pragma once

#include <QLocale>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

class AppClock;

namespace http {
class Client;
}

/// A release that can be installed.
struct UpdateInfo {
    QString releaseTag; // the tag without its leading "v", e.g. "1.8.0-build212"
    QString installerUrl; // empty when the release has no installer
    std::optional<QString> notes;
    std::optional<qint64> installerSize; // bytes

    /// The first "-Setup.exe" asset named for the product, else the last one.
    static UpdateInfo fromGitHubRelease(const nlohmann::ordered_json &release);
    /// The version and the build number ("-build<digits>" at the end; 0 without).
    static std::pair<QString, int> parseReleaseVersion(const QString &tag);
    bool operator==(const UpdateInfo &) const = default;
};

/// "5.1 MB", with the decimal point of `numbers` ("5,1 MB" in Portuguese); empty without a size.
QString fileSizeFormatted(
    const std::optional<qint64> &bytes, const QLocale &numbers = QLocale::c());

struct UpdateAvailable {
    UpdateInfo info;
    bool operator==(const UpdateAvailable &) const = default;
};
struct NoUpdateAvailable {
    bool operator==(const NoUpdateAvailable &) const = default;
};
struct UpdateCheckError {
    QString message; // shown to the user as it stands
    bool operator==(const UpdateCheckError &) const = default;
};
using UpdateCheckResult = std::variant<UpdateAvailable, NoUpdateAvailable, UpdateCheckError>;

/// Whether a release is newer than the installed build: the first three version parts, then
/// the build numbers. A version that is not made of numbers is never newer.
bool isNewerRelease(const QString &releaseTag, const QString &installedVersion,
    const QString &installedBuildNumber);

/// Checks an installer's signature against the publisher identity before it may start.
class InstallerVerifier {
public:
    virtual ~InstallerVerifier() = default;
    /// Throws when the file is not signed by `publisher` through a trusted chain.
    virtual void verify(const QString &filePath, const QString &publisher) = 0;
};

/// This platform cannot check installer signatures, so it lets no installer start.
class RefusingInstallerVerifier final : public InstallerVerifier {
public:
    void verify(const QString &filePath, const QString &publisher) override;
};

/// Starts the verified installer and ends the application.
class InstallerLauncher {
public:
    virtual ~InstallerLauncher() = default;
    /// False when the process could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    virtual void exitApplication(int code) = 0;
};

/// Keeps the installed Windows application current from the maker's release feed.
class WindowsUpdateService {
public:
    struct Settings {
        QString organisation;
        QString repository;
        QString publisher;
        /// The user's own folder for installers, created readable by the user alone.
        QString downloadFolder;
        QString installedVersion;
        QString installedBuildNumber;
        /// Installers come over https only; tests of a local server turn this off.
        bool httpsOnly = true;
    };

    /// `feed` reaches the release feed (its base address is the feed's origin) and downloads the
    /// installers; time-outs follow `clock`.
    WindowsUpdateService(Settings settings, std::shared_ptr<http::Client> feed,
        std::shared_ptr<const AppClock> clock, std::shared_ptr<InstallerVerifier> verifier,
        std::shared_ptr<InstallerLauncher> launcher);

    /// The latest result, none before the first check; `isChecking` while one runs.
    [[nodiscard]] const std::optional<UpdateCheckResult> &state() const { return _state; }
    [[nodiscard]] bool isChecking() const { return _checking; }

    QCoro::Task<UpdateCheckResult> checkForUpdate();
    /// The installer's path, or none when the download failed.
    QCoro::Task<std::optional<QString>> downloadUpdate(
        UpdateInfo info, std::function<void(qint64, qint64)> onProgress);
    /// Verifies the installer and starts it, ending the application; false on any failure.
    bool installUpdate(const QString &filePath);

private:
    QCoro::Task<UpdateCheckResult> checkGitHubReleases();
    [[nodiscard]] QString targetPathFor(const QString &releaseTag) const;

    Settings _settings;
    std::shared_ptr<http::Client> _feed;
    std::shared_ptr<const AppClock> _clock;
    std::shared_ptr<InstallerVerifier> _verifier;
    std::shared_ptr<InstallerLauncher> _launcher;
    std::optional<UpdateCheckResult> _state;
    bool _checking = false;
};
