/*
 * Keeps the permission state in step with the stored flags and the operating system's answers.
 * Building it returns a loading state at once, and a coroutine then reads the flags, asks the
 * system and publishes the result in one step. Requests write their flag first, then ask, then
 * publish. Coroutines hold a shared pointer to the notifier so that it outlives their suspensions,
 * and changes go through one function that drops them once the notifier is unmounted.
 */
#include "core/services/permission_service.h"

#include "core/errors/crash_reporting.h"
#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/os_permissions.h"
#include "core/services/os_permissions_provider.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/clock_wait.h"
#include "core/tasks/next_turn.h"

#include "prefs/preferences.h"

#include <QDebug>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kNotificationSetUpLimit = 8s;

// A key never written reads as false, so a new installation counts as not asked.
bool readFlag(const prefs::Preferences &preferences, const char *key)
{
    return preferences.getBool(QString::fromLatin1(key)).value_or(false);
}

// Writes only true, so an answer once recorded is not taken back here. A write reported as failed
// becomes an exception, which the request methods let through before publishing anything.
void storeFlag(prefs::Preferences &preferences, const char *key)
{
    if (!preferences.setBool(QString::fromLatin1(key), true))
        throw PermissionFlagWriteError(
            std::string("the preference ") + key + " could not be written");
}

} // namespace

// An unset change keeps the current value, while a set false overwrites it: from
// hasLocationPermission true, an empty change leaves true and a change holding false gives false.
PermissionState PermissionState::copyWith(const Changes &changes) const
{
    return {
        .locationPermissionAsked
        = changes.locationPermissionAsked.value_or(locationPermissionAsked),
        .notificationPermissionAsked
        = changes.notificationPermissionAsked.value_or(notificationPermissionAsked),
        .hasLocationPermission = changes.hasLocationPermission.value_or(hasLocationPermission),
        .hasNotificationPermission
        = changes.hasNotificationPermission.value_or(hasNotificationPermission),
        .isLoading = changes.isLoading.value_or(isLoading),
        .firstLaunch = changes.firstLaunch.value_or(firstLaunch),
    };
}

PermissionState PermissionNotifier::build()
{
    // The task is not awaited, so the coroutine must handle its own failures; nobody else would
    // see them.
    initialize();
    return PermissionState {};
}

QCoro::Task<> PermissionNotifier::initialize()
{
    const auto self = shared_from_this();
    co_await nextTurn(); // the state exists only once build() has returned
    if (!mounted())
        co_return;
    try {
        co_await readInitialState();
    } catch (...) {
        // The state stays loading, so no prompt is shown in this run.
        const QString message = u"[PermissionNotifier] initial read failed: "_s
            + describeFailure(std::current_exception());
        qWarning().noquote() << message;
        read(crashReportingProvider)->captureMessage(message);
    }
}

QCoro::Task<> PermissionNotifier::readInitialState()
{
    const std::shared_ptr<OsPermissions> facility = read(osPermissionsProvider);
    const std::shared_ptr<PreferencesSource> source = read(preferencesSourceProvider);
    prefs::Preferences &preferences = source->open();
    const bool locationAsked = readFlag(preferences, kLocationAskedKey);
    const bool notificationAsked = readFlag(preferences, kNotificationAskedKey);
    const bool firstLaunch = !readFlag(preferences, kFirstLaunchDoneKey);
    // A failure here is not caught in this method: it ends the read before anything is published,
    // and isLoading stays true.
    const LocationPermission location = co_await facility->checkLocationPermission();
    bool notificationsAuthorized = false;
    // Caught separately because the facility fails where there is no push-messaging client. That
    // counts as not authorised, and the location answer and the flags are still published.
    try {
        notificationsAuthorized = co_await facility->readNotificationAuthorization();
    } catch (...) {
        qDebug().noquote() << u"Failed to check notification permission: "_s
                + describeFailure(std::current_exception());
    }
    // All six fields change together, so nobody sees isLoading false beside default values.
    publish({
        .locationPermissionAsked = locationAsked,
        .notificationPermissionAsked = notificationAsked,
        .hasLocationPermission = grantsLocation(location),
        .hasNotificationPermission = notificationsAuthorized,
        .isLoading = false,
        .firstLaunch = firstLaunch,
    });
    // Must follow the publish: storeLaunch() looks at firstLaunch in the state, which is false
    // while loading, and would return without writing.
    if (_launchToRecord)
        storeLaunch();
}

void PermissionNotifier::recordLaunch()
{
    // While loading, firstLaunch holds its default and says nothing about the store, so the
    // request is only remembered. If the initial read fails, it is never carried out.
    if (state().isLoading)
        _launchToRecord = true;
    else
        storeLaunch();
}

void PermissionNotifier::storeLaunch()
{
    _launchToRecord = false;
    // An earlier run has already stored the flag. The state is not changed after a write, so a
    // second call in a first run writes the same true again.
    if (!state().firstLaunch)
        return;
    try {
        storeFlag(read(preferencesSourceProvider)->open(), kFirstLaunchDoneKey);
    } catch (...) {
        // The next run is taken for a first launch again, and asks nothing either.
        const QString message = u"[PermissionNotifier] the first launch was not recorded: "_s
            + describeFailure(std::current_exception());
        qWarning().noquote() << message;
        read(crashReportingProvider)->captureMessage(message);
    }
}

QCoro::Task<bool> PermissionNotifier::requestLocationPermission()
{
    const auto self = shared_from_this();
    const std::shared_ptr<OsPermissions> facility = read(osPermissionsProvider);
    // Stored before the question is shown: if the write throws, nothing is asked, and if the
    // request itself fails, the prompt still counts as asked.
    storeFlag(read(preferencesSourceProvider)->open(), kLocationAskedKey);
    publish({ .locationPermissionAsked = true });
    const LocationPermission answer = co_await facility->requestLocationPermission();
    const bool granted = grantsLocation(answer);
    publish({ .hasLocationPermission = granted });
    qDebug().noquote() << u"📍 Location permission result: "_s + locationPermissionName(answer);
    co_return granted;
}

QCoro::Task<> PermissionNotifier::withdrawLocationPermission()
{
    const auto self = shared_from_this();
    const std::shared_ptr<OsPermissions> facility = read(osPermissionsProvider);
    // Awaited before the publish, so a failed withdrawal leaves the state showing the permission
    // as before.
    co_await facility->withdrawLocationPermission();
    publish({ .hasLocationPermission = false });
}

// Only the granted field follows the new answer; the asked flag is left alone, in the store and in
// the state.
QCoro::Task<bool> PermissionNotifier::refreshLocationPermission()
{
    const auto self = shared_from_this();
    const std::shared_ptr<OsPermissions> facility = read(osPermissionsProvider);
    const bool granted = grantsLocation(co_await facility->checkLocationPermission());
    publish({ .hasLocationPermission = granted });
    co_return granted;
}

// Granted means here that the set-up ended without an exception within the eight-second limit; the
// authorisation is not read back afterwards.
QCoro::Task<bool> PermissionNotifier::requestNotificationPermission()
{
    const auto self = shared_from_this();
    qDebug().noquote() << u"🔔 PermissionNotifier.requestNotificationPermission: start"_s;
    const std::shared_ptr<OsPermissions> facility = read(osPermissionsProvider);
    // Outside the try block on purpose of the contract: a failed write reaches the caller, whereas
    // a failed set-up below becomes false.
    storeFlag(read(preferencesSourceProvider)->open(), kNotificationAskedKey);
    std::exception_ptr failure;
    try {
        QCoro::Task<> setUp = facility->requestNotificationPermission();
        const QString timedOut = u"Notification set-up timed out"_s;
        QCoro::Task<> limited = withTimeout(
            std::move(setUp), kNotificationSetUpLimit, timedOut, read(appClockProvider));
        co_await std::move(limited);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qDebug().noquote() << u"❌ Failed to request notification permission: "_s
                + describeFailure(failure);
        publish({ .notificationPermissionAsked = true, .hasNotificationPermission = false });
        co_return false;
    }
    publish({ .notificationPermissionAsked = true, .hasNotificationPermission = true });
    qDebug().noquote() << u"🔔 Notification permission requested after login"_s;
    co_return true;
}

// Leaves hasNotificationPermission as it was, since skipping the prompt says nothing about what
// the system allows.
QCoro::Task<> PermissionNotifier::skipNotificationPermission()
{
    const auto self = shared_from_this();
    storeFlag(read(preferencesSourceProvider)->open(), kNotificationAskedKey);
    publish({ .notificationPermissionAsked = true });
    co_return;
}

QCoro::Task<> PermissionNotifier::declineLocationPermission()
{
    const auto self = shared_from_this();
    storeFlag(read(preferencesSourceProvider)->open(), kLocationAskedKey);
    publish({ .locationPermissionAsked = true });
    co_return;
}

QCoro::Task<bool> PermissionNotifier::isLocationServiceEnabled()
{
    const auto self = shared_from_this();
    const std::shared_ptr<OsPermissions> facility = read(osPermissionsProvider);
    co_return co_await facility->isLocationServiceEnabled();
}

QCoro::Task<bool> PermissionNotifier::openLocationServiceSettings()
{
    const auto self = shared_from_this();
    const std::shared_ptr<OsPermissions> facility = read(osPermissionsProvider);
    co_return co_await facility->openLocationServiceSettings();
}

// A request can resume after the notifier is unmounted; its change is then dropped, though a flag
// already stored remains. The copy starts from the state at this moment, so two overlapping
// requests do not undo each other's fields.
void PermissionNotifier::publish(const PermissionState::Changes &changes)
{
    if (mounted())
        setState(state().copyWith(changes));
}
