/*
 * Finds, downloads and starts application updates. checkForUpdate() reads the latest GitHub
 * release, compares it with the installed version and stores the outcome; the UpdateInfo it yields
 * goes to downloadUpdate(), whose returned path goes to installUpdate(). Helpers report trouble by
 * throwing, and the service methods turn that into an UpdateCheckError, an empty optional or
 * false. The installer's signature is checked in installUpdate(), just before the start, not after
 * the download.
 */
#include "core/services/windows_update_service.h"

#include "core/tasks/clock_wait.h"
#include "core/utils/debug_log.h"
#include "core/utils/time/app_clock.h"

#include "http/client.h"
#include "http/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace windowsupdate {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::chrono::seconds kFeedLimit { 10 };
constexpr std::chrono::seconds kDownloadStartLimit { 600 };

// A missing or null value throws only when required and otherwise gives an empty string. A value
// of another type throws even for an optional key.
QString textOf(const Json &object, const char *key, bool required)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        if (required)
            throw std::runtime_error(std::string("missing ") + key);
        return {};
    }
    if (!found->is_string())
        throw std::runtime_error(std::string("not a text: ") + key);
    return QString::fromStdString(found->get<std::string>());
}

// Without a numeric size the result is empty, which makes downloadUpdate() fetch the file again
// instead of reusing one on disk.
std::optional<qint64> sizeOf(const Json &asset)
{
    const auto found = asset.find("size");
    if (found == asset.end() || !found->is_number())
        return std::nullopt;
    return qint64(found->get<double>());
}

// Rethrows the stored exception to learn its type. The pointer must not be null.
QString errorText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &httpFailure) {
        return httpFailure.toString();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"unknown error"_s;
    }
}

// Every part of a version as a whole number; throws on a part that is not one.
QList<int> versionParts(const QString &version)
{
    QList<int> parts;
    // An empty part fails as well, so "1..2" throws, and so does "1.8.0-beta" at its last part
    // "0-beta".
    for (const QString &part : version.split(u'.')) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok)
            throw std::runtime_error(
                "FormatException: Invalid version part: " + part.toStdString());
        parts.append(value);
    }
    return parts;
}

bool isWebAddress(const QString &address, bool httpsOnly)
{
    // Only the scheme is examined. An empty address has none and is refused in both modes.
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == u"https"_s || (!httpsOnly && scheme == u"http"_s);
}

void makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create the download folder");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace windowsupdate

UpdateInfo UpdateInfo::fromGitHubRelease(const nlohmann::ordered_json &release)
{
    using windowsupdate::textOf;
    if (!release.is_object())
        throw std::runtime_error("the release is not an object");
    QString tag = textOf(release, "tag_name", true);
    if (tag.startsWith(u'v'))
        tag.remove(0, 1);
    UpdateInfo info { .releaseTag = tag, .notes = std::nullopt };
    // textOf() gives an empty string for both a missing and an empty body; the check below keeps
    // them apart, so notes stay unset only when there is no body.
    const QString body = textOf(release, "body", false);
    if (release.contains("body") && !release.at("body").is_null())
        info.notes = body;
    // Returning without an installer address is no error: checkGitHubReleases() reports such a
    // release as no update.
    const auto assets = release.find("assets");
    if (assets == release.end() || !assets->is_array())
        return info;
    for (const auto &asset : *assets) {
        if (!asset.is_object())
            continue;
        const QString name = textOf(asset, "name", false);
        if (!name.endsWith(u"-Setup.exe"_s))
            continue;
        // A matching asset without an address throws, which fails the whole check.
        info.installerUrl = textOf(asset, "browser_download_url", true);
        info.installerSize = windowsupdate::sizeOf(asset);
        // Without this match the loop goes on and a later installer overwrites an earlier one. Of
        // "a-Setup.exe" and "b-Setup.exe" the second stays.
        if (name.startsWith(u"Torvanel"_s))
            break;
    }
    return info;
}

// "v1.8.0-build212" loses its "v", the suffix "-build212" matches with 9 characters, and chopping
// those leaves "1.8.0" with build 212.
std::pair<QString, int> UpdateInfo::parseReleaseVersion(const QString &tag)
{
    QString version = tag.startsWith(u'v') ? tag.mid(1) : tag;
    static const QRegularExpression buildSuffix(u"-build(\\d+)$"_s);
    const QRegularExpressionMatch match = buildSuffix.match(version);
    if (!match.hasMatch())
        return { version, 0 };
    const int build = match.captured(1).toInt();
    version.chop(match.capturedLength());
    return { version, build };
}

QString fileSizeFormatted(const std::optional<qint64> &bytes, const QLocale &numbers)
{
    if (!bytes)
        return {};
    // 1048576 is 1024 * 1024, so 1572864 bytes give "1.5 MB". QString::number writes a point in
    // every locale and no group separators, so the replacement touches just the decimal point.
    return QString::number(double(*bytes) / 1048576, 'f', 1).replace(u'.', numbers.decimalPoint())
        + u" MB"_s;
}

bool isNewerRelease(
    const QString &releaseTag, const QString &installedVersion, const QString &installedBuildNumber)
{
    try {
        const auto [version, build] = UpdateInfo::parseReleaseVersion(releaseTag);
        bool ok = false;
        const int installedBuild = installedBuildNumber.toInt(&ok);
        const QList<int> release = windowsupdate::versionParts(version);
        const QList<int> installed = windowsupdate::versionParts(installedVersion);
        // Missing parts count as 0, so "1.8" equals "1.8.0". With release "1.8.0-build212" and
        // installed "1.8" build "211" the loop finds no difference and 212 > 211 decides. A fourth
        // part is not compared but must still be a number.
        for (int i = 0; i < 3; ++i) {
            const int mine = release.value(i, 0);
            const int theirs = installed.value(i, 0);
            if (mine != theirs)
                return mine > theirs;
        }
        // An installed build number that cannot be read counts as 0, so any positive release build
        // wins at equal versions.
        return build > (ok ? installedBuild : 0);
    } catch (const std::exception &error) {
        debugLog(u"Error parsing version: "_s + QString::fromUtf8(error.what()));
        return false;
    }
}

void RefusingInstallerVerifier::verify(const QString &filePath, const QString &publisher)
{
    Q_UNUSED(filePath);
    throw std::runtime_error("installer signatures cannot be verified on this platform (publisher "
        + publisher.toStdString() + ")");
}

WindowsUpdateService::WindowsUpdateService(Settings settings, std::shared_ptr<http::Client> feed,
    std::shared_ptr<const AppClock> clock, std::shared_ptr<InstallerVerifier> verifier,
    std::shared_ptr<InstallerLauncher> launcher)
    : _settings(std::move(settings))
    , _feed(std::move(feed))
    , _clock(std::move(clock))
    , _verifier(std::move(verifier))
    , _launcher(std::move(launcher))
{ }

QCoro::Task<UpdateCheckResult> WindowsUpdateService::checkForUpdate()
{
    // Set before the wait, so isChecking() is true while the request runs. The previous result
    // stays in _state until the new one arrives.
    _checking = true;
    auto checking = checkGitHubReleases();
    UpdateCheckResult result = co_await std::move(checking);
    _state = result;
    _checking = false;
    co_return result;
}

QCoro::Task<UpdateCheckResult> WindowsUpdateService::checkGitHubReleases()
{
    std::exception_ptr failure;
    try {
        http::RequestOptions options;
        options.headers
            = { { "Accept", "application/vnd.github+json" }, { "User-Agent", "Torvanel-App" } };
        // Every status is accepted so that the branches below can give each its own answer instead
        // of one general failure.
        options.validateStatus = [](int) { return true; };
        const QString path = u"/repos/"_s + _settings.organisation + u'/' + _settings.repository
            + u"/releases/latest"_s;
        auto request = _feed->get(path, {}, options);
        auto limited = withTimeout(
            std::move(request), windowsupdate::kFeedLimit, u"Release feed timed out"_s, _clock);
        const http::Response response = co_await std::move(limited);
        const int status = response.statusCode;
        if (status == 403 || status == 429)
            co_return UpdateCheckError {
                u"Update check temporarily unavailable. Please try again later."_s
            };
        // The feed answers 404 when it has no published release, which is no fault to show the
        // user.
        if (status == 404)
            co_return NoUpdateAvailable {};
        if (status != 200)
            co_return UpdateCheckError {
                u"Failed to check for updates (HTTP %1). Please try again later."_s.arg(status)
            };
        const UpdateInfo info = UpdateInfo::fromGitHubRelease(response.data);
        if (info.installerUrl.isEmpty())
            co_return NoUpdateAvailable {};
        if (isNewerRelease(
                info.releaseTag, _settings.installedVersion, _settings.installedBuildNumber))
            co_return UpdateAvailable { info };
        co_return NoUpdateAvailable {};
    } catch (...) {
        failure = std::current_exception();
    }
    co_return UpdateCheckError { u"Error checking for updates: "_s
        + windowsupdate::errorText(failure) };
}

// Each character outside the listed set becomes "_", so a "/" in a tag cannot add a folder to the
// path: "1.8/x" turns into "1.8_x". The same tag gives the same path, which lets downloadUpdate()
// find an earlier file.
QString WindowsUpdateService::targetPathFor(const QString &releaseTag) const
{
    static const QRegularExpression unsafe(u"[^A-Za-z0-9._-]"_s);
    const QString tag = QString(releaseTag).replace(unsafe, u"_"_s);
    return QDir(_settings.downloadFolder).filePath(u"Torvanel-"_s + tag + u"-Setup.exe"_s);
}

QCoro::Task<std::optional<QString>> WindowsUpdateService::downloadUpdate(
    UpdateInfo info, std::function<void(qint64, qint64)> onProgress)
{
    std::exception_ptr failure;
    try {
        if (!windowsupdate::isWebAddress(info.installerUrl, _settings.httpsOnly))
            throw std::runtime_error("the installer address is not https");
        windowsupdate::makePrivateFolder(_settings.downloadFolder);
        const QString path = targetPathFor(info.releaseTag);
        const QFileInfo existing(path);
        if (existing.exists()) {
            // The size tells a complete file from the remains of a broken download. Another size,
            // or no known size, means removing the file and loading it again.
            if (info.installerSize && *info.installerSize == existing.size()) {
                debugLog(u"Update already downloaded: "_s + path);
                co_return path;
            }
            QFile::remove(path);
        }
        debugLog(u"Downloading update from: "_s + info.installerUrl);
        http::RequestOptions options;
        options.receiveTimeout = windowsupdate::kDownloadStartLimit;
        options.validateStatus = [](int status) { return status == 200; };
        // Named, not a temporary inside the co_await: g++ 12 would destroy it twice.
        std::function<void(qint64, qint64)> progress = [onProgress](qint64 done, qint64 total) {
            // The caller may pass an empty callback. A negative total is handed on as 0, so
            // receivers must expect a total of 0.
            if (onProgress)
                onProgress(done, total < 0 ? 0 : total);
        };
        try {
            auto downloading = _feed->download(info.installerUrl, path, progress, options);
            co_await std::move(downloading);
        } catch (const http::Failure &httpFailure) {
            // Only a failure that carries a response is reworded with its status; others pass
            // unchanged to the outer handler, which logs them.
            if (httpFailure.kind() != http::FailureKind::BadResponse || !httpFailure.response())
                throw;
            throw std::runtime_error(
                "Download failed: HTTP " + std::to_string(httpFailure.response()->statusCode));
        }
        debugLog(u"Update downloaded: "_s + path);
        co_return path;
    } catch (...) {
        failure = std::current_exception();
    }
    debugLog(u"Error downloading update: "_s + windowsupdate::errorText(failure));
    co_return std::nullopt;
}

bool WindowsUpdateService::installUpdate(const QString &filePath)
{
    try {
        // Must come before the start: a throw here skips both the launch and the exit, and the
        // method returns false.
        _verifier->verify(filePath, _settings.publisher);
        const QStringList arguments { u"/SILENT"_s, u"/CLOSEAPPLICATIONS"_s,
            u"/RESTARTAPPLICATIONS"_s };
        if (!_launcher->startDetached(filePath, arguments))
            throw std::runtime_error("the installer could not be started");
        // Reached only once the installer process has started, so a failed start leaves the
        // application running.
        _launcher->exitApplication(0);
        return true;
    } catch (const std::exception &error) {
        debugLog(u"Error installing update: "_s + QString::fromUtf8(error.what()));
    }
    return false;
}
