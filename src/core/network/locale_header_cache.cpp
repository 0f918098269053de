/*
 * Holds the language tag in its hyphen form and fills it from the preferences when getLocale finds
 * none stored.
 */
#include "core/network/locale_header_cache.h"

#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

namespace {

QString headerForm(QString locale)
{
    return locale.replace(u'_', u'-');
}

} // namespace

LocaleHeaderCache::LocaleHeaderCache(std::shared_ptr<PreferencesSource> preferences)
    : _preferences(std::move(preferences))
{ }

void LocaleHeaderCache::setLocale(const QString &locale)
{
    _locale = headerForm(locale);
}

std::optional<QString> LocaleHeaderCache::getLocale()
{
    if (_locale)
        return _locale;
    const std::optional<QString> saved = _preferences->open().getString(u"app_locale"_s);
    // Nothing is stored in this case, so the next call reads the preferences again.
    if (!saved || saved->isEmpty())
        return std::nullopt;
    setLocale(*saved);
    return _locale;
}
