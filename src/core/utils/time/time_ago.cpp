/*
 * Puts the distance between two moments into words by first picking a span and a number, then
 * filling the phrases of the chosen language. Only the size of the distance selects the span; its
 * sign selects the past or future phrase at the end.
 */
#include "core/utils/time/time_ago.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// These values index Language::spans, so their order must match the words in each language table;
// count only gives the array its size.
enum class Span {
    moment,
    minute,
    minutes,
    hour,
    hours,
    day,
    days,
    month,
    months,
    year,
    years,
    count
};

struct Language {
    QString past; // "%1" is the span
    QString future;
    std::array<QString, std::size_t(Span::count)> spans; // "%1" is the number
};

const Language &english()
{
    static const Language language { u"%1 ago"_s, u"in %1"_s,
        { u"a moment"_s, u"a minute"_s, u"%1 minutes"_s, u"about an hour"_s, u"%1 hours"_s,
            u"a day"_s, u"%1 days"_s, u"about a month"_s, u"%1 months"_s, u"about a year"_s,
            u"%1 years"_s } };
    return language;
}

const Language &portuguese()
{
    static const Language language { u"há %1"_s, u"em %1"_s,
        { u"um momento"_s, u"um minuto"_s, u"%1 minutos"_s, u"cerca de uma hora"_s, u"%1 horas"_s,
            u"um dia"_s, u"%1 dias"_s, u"cerca de um mês"_s, u"%1 meses"_s, u"cerca de um ano"_s,
            u"%1 anos"_s } };
    return language;
}

const Language &spanish()
{
    static const Language language { u"hace %1"_s, u"en %1"_s,
        { u"un momento"_s, u"un minuto"_s, u"%1 minutos"_s, u"alrededor de una hora"_s,
            u"%1 horas"_s, u"un día"_s, u"%1 días"_s, u"alrededor de un mes"_s, u"%1 meses"_s,
            u"alrededor de un año"_s, u"%1 años"_s } };
    return language;
}

// Only the start of the name counts, so "pt_BR" and "pt_PT" read alike, and an empty name gives
// English.
const Language &agoLanguageOf(const QString &localeName)
{
    if (localeName.startsWith(u"pt"))
        return portuguese();
    if (localeName.startsWith(u"es"))
        return spanish();
    return english();
}

struct Amount {
    Span span;
    qint64 number;
};

// Expects a distance of zero or more. Each test relies on the earlier ones having returned, so
// their order matters. 150 seconds gives 2 whole minutes, hence minutes with 2; 2700 seconds is 45
// minutes, hence hour.
Amount agoAmountOf(qint64 seconds)
{
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    if (seconds < 45)
        return { Span::moment, 0 };
    if (seconds < 90)
        return { Span::minute, 1 };
    if (minutes < 45)
        return { Span::minutes, minutes };
    if (minutes < 90)
        return { Span::hour, 1 };
    if (hours < 24)
        return { Span::hours, hours };
    if (hours < 48)
        return { Span::day, 1 };
    if (days < 30)
        return { Span::days, days };
    if (days < 60)
        return { Span::month, 1 };
    // Months count as 30 days and years as 365: 200 days give 6 months, 800 days give 2 years.
    if (days < 365)
        return { Span::months, days / 30 };
    if (days < 730)
        return { Span::year, 1 };
    return { Span::years, days / 365 };
}

} // namespace

QString timeAgo(const QDateTime &moment, const QDateTime &now, const QString &localeName)
{
    // Positive when the moment lies before now. An invalid date-time on either side makes secsTo
    // return 0, which reads as "a moment ago".
    const qint64 seconds = moment.secsTo(now);
    const Language &language = agoLanguageOf(localeName);
    const Amount amount = agoAmountOf(std::abs(seconds));
    // "a minute" names its number itself: only the spans that hold one take it.
    const QString &words = language.spans.at(std::size_t(amount.span));
    const QString span = words.contains(u"%1") ? words.arg(amount.number) : words;
    return (seconds >= 0 ? language.past : language.future).arg(span);
}
