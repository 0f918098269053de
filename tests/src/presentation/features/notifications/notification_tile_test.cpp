/*
 * Checks three pieces of notification text and data: the title with its leading emoji removed, the
 * id of a pending access request read from JSON, and the relative time in several languages. Each
 * has its own case struct, parameterized fixture and table, and calls the tested function directly
 * without building a widget. A new case needs only a new row in the matching table.
 */
#include "core/utils/time/time_ago.h"
#include "presentation/features/notifications/widgets/notification_tile.h"

#include "core/utils/json/opaque_json.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace notificationtiletest {

struct TitleCase {
    const char *name;
    QString title;
    QString shown;
};

class DisplayTitle : public testing::TestWithParam<TitleCase> { };

TEST_P(DisplayTitle, DropsOnlyALeadingRunOfEmoji)
{
    EXPECT_EQ(NotificationTile::displayTitle(GetParam().title), GetParam().shown);
}

// The heart on fire is several code points joined into one emoji, and must go as a whole along
// with both spaces after it. A title made only of emoji stays as it is, since stripping would
// leave it blank. The accented capital shows that being outside ASCII is not enough to be dropped.
INSTANTIATE_TEST_SUITE_P(Titles, DisplayTitle,
    testing::Values(TitleCase { "plain", u"Quote accepted"_s, u"Quote accepted"_s },
        TitleCase { "emojiAndSpace", u"🎉 Quote accepted"_s, u"Quote accepted"_s },
        TitleCase { "emojiWithSelectorAndJoiner", u"❤️‍🔥  Hot lead"_s, u"Hot lead"_s },
        TitleCase { "onlyEmojiKept", u"🎉🎉"_s, u"🎉🎉"_s },
        TitleCase { "emojiInsideKept", u"Done 🎉"_s, u"Done 🎉"_s },
        TitleCase { "accentedLetterKept", u"Édition"_s, u"Édition"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct AccessCase {
    const char *name;
    const char *data;
    // Empty when the request isn't pending or carries no id.
    std::optional<QString> id;
};

class AccessRequest : public testing::TestWithParam<AccessCase> { };

TEST_P(AccessRequest, HasButtonsOnlyWhilePendingWithAnId)
{
    AppNotification notification { .id = u"n"_s };
    notification.data = OpaqueJson(nlohmann::ordered_json::parse(GetParam().data));
    EXPECT_EQ(NotificationTile::pendingAccessRequestId(notification), GetParam().id);
}

// The id may arrive as text or as a number, and both 12 and "12" yield the text "12". An explicit
// null counts the same as a missing id.
INSTANTIATE_TEST_SUITE_P(Data, AccessRequest,
    testing::Values(AccessCase { "pendingText",
                        R"({"accessRequestStatus":"pending","accessRequestId":"12"})", u"12"_s },
        AccessCase {
            "pendingNumber", R"({"accessRequestStatus":"pending","accessRequestId":12})", u"12"_s },
        AccessCase { "approved", R"({"accessRequestStatus":"approved","accessRequestId":"12"})",
            std::nullopt },
        AccessCase { "noId", R"({"accessRequestStatus":"pending"})", std::nullopt },
        AccessCase { "nullId", R"({"accessRequestStatus":"pending","accessRequestId":null})",
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

struct AgoCase {
    const char *name;
    // Negative for a moment still to come.
    qint64 secondsAgo;
    const char *locale;
    QString text;
};

class TimeAgo : public testing::TestWithParam<AgoCase> { };

TEST_P(TimeAgo, SpeaksTheUsersLanguage)
{
    const QDateTime now(QDate(2026, 12, 17), QTime(15, 0));
    // The sign is flipped to step back from now: 300 gives 14:55, while -7200 gives 17:00, which
    // reads as "in 2 hours".
    EXPECT_EQ(
        timeAgo(now.addSecs(-GetParam().secondsAgo), now, QString::fromLatin1(GetParam().locale)),
        GetParam().text);
}

// Spans are told in their largest fitting unit, not exactly: 30 hours is a day, 95 days are 3
// months and 800 days are 2 years.
INSTANTIATE_TEST_SUITE_P(Spans, TimeAgo,
    testing::Values(AgoCase { "moment", 10, "en", u"a moment ago"_s },
        AgoCase { "fiveMinutes", 300, "en", u"5 minutes ago"_s },
        AgoCase { "fiveMinutesPortuguese", 300, "pt_BR", u"há 5 minutos"_s },
        AgoCase { "fiveMinutesSpanish", 300, "es", u"hace 5 minutos"_s },
        AgoCase { "hour", 3600, "en", u"about an hour ago"_s },
        AgoCase { "threeHours", 3 * 3600, "es", u"hace 3 horas"_s },
        AgoCase { "day", 30 * 3600, "pt_BR", u"há um dia"_s },
        AgoCase { "tenDays", 10 * 86400, "en", u"10 days ago"_s },
        AgoCase { "threeMonths", 95 * 86400, "en", u"3 months ago"_s },
        AgoCase { "twoYears", 800 * 86400, "es", u"hace 2 años"_s },
        AgoCase { "comingEvent", -2 * 3600, "en", u"in 2 hours"_s },
        AgoCase { "comingEventPortuguese", -2 * 3600, "pt_BR", u"em 2 horas"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace notificationtiletest
