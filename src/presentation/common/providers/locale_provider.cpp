#include "presentation/common/providers/locale_provider.h"

#include "core/network/locale_header_cache.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/utils/locale_detector.h"
#include "core/utils/provider_registry.h"
#include "l10n/app_localizations.h"

#include "prefs/preferences.h"

#include <QDebug>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kLocaleKey = u"app_locale"_s;

const ProviderRegistration kLocaleRegistration(u"localeProvider"_s, localeProvider);

void logDebug(const QString &line)
{
#ifndef NDEBUG
    qDebug().noquote() << line;
#else
    Q_UNUSED(line);
#endif
}

// Language first, then "_" and the country when there is one; the canonical codes, so that the
// stored text reads back as the same language on any machine.
QString storedText(const LocaleCode &locale)
{
    return locale.canonicalText();
}

} // namespace

LocaleState LocaleState::copyWith(const LocaleCode &newLocale) const
{
    LocaleState copy = *this;
    copy.locale = newLocale;
    return copy;
}

LocaleState LocaleNotifier::build()
{
    // Publishing from inside a build is not allowed, so the stored language follows on the
    // next turn of the event loop.
    QTimer::singleShot(0, [self = weak_from_this()] {
        if (const auto notifier = self.lock(); notifier && notifier->mounted())
            notifier->_loadLocale();
    });
    // A rebuild (the user-scoped reset at each sign-in) keeps the language it had until then:
    // English in between would flash through the whole window.
    return _current.value_or(LocaleState {});
}

QCoro::Task<void> LocaleNotifier::setLocale(LocaleCode locale)
{
    prefs::Preferences &store = read(preferencesSourceProvider)->open();
    const QString text = storedText(locale);
    if (!store.setString(kLocaleKey, text))
        throw LocalePreferenceWriteError("the preference app_locale could not be written");
    if (!mounted())
        co_return;
    apply(locale, text);
    logDebug(u"Locale set to: "_s + text);
}

QCoro::Task<void> LocaleNotifier::syncFromDatabase(QString code)
{
    logDebug(u"Syncing locale from database: "_s + code);
    auto pending = setLocale(LocaleCode::parse(code));
    co_await std::move(pending);
}

void LocaleNotifier::_loadLocale()
{
    std::optional<QString> stored;
    try {
        stored = read(preferencesSourceProvider)->open().getString(kLocaleKey);
    } catch (const std::exception &) {
        return; // the state stays English
    }
    if (!stored) {
        applyTheMachines();
        return;
    }
    apply(LocaleCode::parse(*stored), *stored);
}

void LocaleNotifier::applyTheMachines()
{
    const LocaleCode machine = read(localeDetectorProvider)->detectLocale();
    if (!AppLocalizations::isSupported(machine.languageCode))
        return;
    apply(machine, storedText(machine));
}

void LocaleNotifier::followTheMachine()
{
    try {
        read(preferencesSourceProvider)->open().remove(kLocaleKey);
    } catch (const std::exception &) {
        // The store is out of reach: the language still follows the machine until restarted.
    }
    if (mounted())
        applyTheMachines();
}

void LocaleNotifier::apply(const LocaleCode &locale, const QString &text)
{
    // The window's language follows the state through the root view, its one owner.
    _current = state().copyWith(locale);
    setState(*_current);
    read(localeHeaderCacheProvider)->setLocale(text);
}
