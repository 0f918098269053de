#include "core/network/locale_header_cache.h"

#include "core/services/preferences_source.h"

#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> &storedLocale()
{
    static std::optional<QString> locale;
    return locale;
}

QString headerForm(QString locale)
{
    return locale.replace(u'_', u'-');
}

} // namespace

void LocaleHeaderCache::setLocale(const QString &locale)
{
    storedLocale() = headerForm(locale);
}

std::optional<QString> LocaleHeaderCache::getLocale()
{
    if (storedLocale())
        return storedLocale();
    const std::optional<QString> saved = PreferencesSource::open().getString(u"app_locale"_s);
    if (!saved || saved->isEmpty())
        return std::nullopt;
    setLocale(*saved);
    return storedLocale();
}

std::optional<QString> LocaleHeaderCache::cached()
{
    return storedLocale();
}

void LocaleHeaderCache::reset()
{
    storedLocale().reset();
}
