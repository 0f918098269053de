/*
 * Builds two display texts for the contract page: a complete HTML page around a contract's body,
 * and an instant written in the default locale's format.
 */
#include "presentation/features/projects/contract_page/contract_document.h"

#include "core/theme/theme_presets.h"
#include "core/utils/icu_text.h"
#include "core/utils/time/date_time.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

QString contractPreviewDocument(const QString &bodyHtml, const QColor &text, const QColor &border)
{
    // Images and tables are capped at the page's width, so wide content does not push the preview
    // sideways.
    const QStringList lines {
        u"<!DOCTYPE html>"_s,
        u"<html><head><meta charset=\"utf-8\">"_s,
        u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"_s,
        u"<style>"_s,
        u"body { font-family: -apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, sans-serif; "
        u"margin: 16px; color: "_s
            + colorToHex(text).toLower() + u"; }"_s,
        u"img { max-width: 100%; height: auto; }"_s,
        u"table { max-width: 100%; border-collapse: collapse; }"_s,
        u"td, th { padding: 8px; border: 1px solid "_s + colorToHex(border).toLower() + u"; }"_s,
        u"</style>"_s,
        u"</head><body>"_s + bodyHtml + u"</body></html>"_s,
    };
    return lines.join(u'\n');
}

QString contractInstantText(const DateTime &instant)
{
    // The fields are formatted as the instant holds them, without a toLocal(). The "Hm" skeleton
    // keeps 24-hour time in each locale: 14:05 stays 14:05 where "jm" would give 2:05 PM in US
    // English.
    const QDateTime fields = instant.toQDateTime();
    const QString locale = QLocale().bcp47Name();
    return icutext::formatSkeleton(locale, u"yMd"_s, fields) + u" "_s
        + icutext::formatSkeleton(locale, u"Hm"_s, fields);
}
