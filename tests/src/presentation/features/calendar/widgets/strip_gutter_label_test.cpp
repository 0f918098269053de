/*
 * Checks how a message becomes the two-line label of the strip's gutter: its first word over its
 * last, first with the app's own texts and then with edge cases.
 */
#include "presentation/features/calendar/widgets/strip_gutter_label.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace stripgutterlabeltest {

TEST(StripGutterLabel, TheFirstWordStandsOverTheLastInEachLanguage)
{
    struct Case {
        const char *language;
        QString label;
    };
    for (const Case &c : { Case { "en", u"All\nDay"_s }, Case { "pt", u"Dia\ntodo"_s },
             Case { "es", u"Todo\ndía"_s } }) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(
            stripGutterLabel(texts::allDay(AppLocalizations(QString::fromLatin1(c.language)))),
            c.label);
    }
}

TEST(StripGutterLabel, OneWordShowsTwiceAndBlanksSplitWords)
{
    struct Case {
        QString message;
        QString label;
    };
    // A single word is both first and last, so it stands twice. Words in between are dropped, runs
    // of blanks count as one break, and a message without words gives no line break either.
    const Case cases[] = { { u"Ganztags"_s, u"Ganztags\nGanztags"_s },
        { u"  Todo   el  día "_s, u"Todo\ndía"_s }, { QString(), QString() } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(stripGutterLabel(c.message), c.label);
    }
}

} // namespace stripgutterlabeltest
