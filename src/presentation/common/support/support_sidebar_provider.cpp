/*
 * Holds the support panel's open flag and width, both loaded from the preferences when first
 * built. Changes reach the state first and the store second, and store failures are logged rather
 * than thrown. Opening and closing are stored at once, while a resize is stored only when persist
 * is called.
 */
#include "presentation/common/support/support_sidebar_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kSupportSidebarProviderDockedFromWidth = 900;

// A supportSidebarProviderStore that cannot be written leaves the choice for this run only.
template <typename Write> void supportSidebarProviderStore(const char *what, Write write)
{
    try {
        // The callbacks also open the store, so a failure to open it is caught here along with a
        // failed write.
        write();
    } catch (const std::exception &) {
        logIgnoredFailure(QString::fromLatin1(what), std::current_exception());
    }
}

bool supportSidebarProviderScreenWideEnoughAtLaunch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the panel starts closed.
    return screen && screen->geometry().width() >= kSupportSidebarProviderDockedFromWidth;
}

} // namespace

bool SupportSidebarController::build()
{
    try {
        const bool stored = read(preferencesSourceProvider)
                                ->open()
                                .getBool(kSupportSidebarOpenKey)
                                .value_or(false);
        // The stored flag is not rewritten: a panel stored open starts closed on an 800 wide
        // screen, and opens again in a later run on a wide one.
        return stored && supportSidebarProviderScreenWideEnoughAtLaunch();
    } catch (const std::exception &) {
        logIgnoredFailure("support sidebar open flag", std::current_exception());
        return false;
    }
}

void SupportSidebarController::open()
{
    if (state())
        return;
    setState(true);
    supportSidebarProviderStore("support sidebar open flag",
        [&] { read(preferencesSourceProvider)->open().setBool(kSupportSidebarOpenKey, true); });
}

void SupportSidebarController::close()
{
    if (!state())
        return;
    setState(false);
    supportSidebarProviderStore("support sidebar open flag",
        [&] { read(preferencesSourceProvider)->open().setBool(kSupportSidebarOpenKey, false); });
}

double SupportSidebarWidthController::build()
{
    try {
        // The stored width is taken as it is; supportPanelWidth limits it at layout time.
        return read(preferencesSourceProvider)
            ->open()
            .getDouble(kSupportSidebarWidthKey)
            .value_or(kDefaultWidth);
    } catch (const std::exception &) {
        logIgnoredFailure("support sidebar width", std::current_exception());
        return kDefaultWidth;
    }
}

void SupportSidebarWidthController::resizeBy(double delta, double maximum)
{
    // With a width of 400 and a delta of -100 the result is 320, not 300. The inner max keeps the
    // bounds in order when the maximum is below 320.
    setState(std::clamp(state() + delta, kMinimumWidth, std::max(kMinimumWidth, maximum)));
}

void SupportSidebarWidthController::persist()
{
    supportSidebarProviderStore("support sidebar width", [&] {
        read(preferencesSourceProvider)->open().setDouble(kSupportSidebarWidthKey, state());
    });
}
