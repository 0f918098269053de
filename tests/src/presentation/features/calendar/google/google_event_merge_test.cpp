/*
 * Checks how a day's Google events are folded into the app's own activities, how calendar colour
 * texts are read, and which links may be opened. The merge cases build their input with
 * mirroring() and event(), run dedupeGoogleEvents once per row, and reduce the result with linksOf
 * and idsOf so that whole lists are compared. The colours are table-driven too, while the links
 * are plain assertions. The tests share no state.
 */
#include "presentation/features/calendar/google/google_event_merge.h"

#include "core/theme/partner_colors.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace googleeventmergetest {

using Json = nlohmann::ordered_json;

// Each event id gets a key of its own, account-0, account-1 and so on, in list order. With no ids
// the map is left unset rather than set to an empty object.
ScheduledActivity mirroring(const QString &id, const QStringList &eventIds)
{
    Json map = Json::object();
    for (qsizetype i = 0; i < eventIds.size(); ++i)
        map["account-" + std::to_string(i)] = Json { { "event_id", eventIds.at(i).toStdString() } };
    ScheduledActivity activity;
    activity.id = id;
    if (!eventIds.isEmpty())
        activity.googleEventMap = OpaqueJson(map);
    return activity;
}

GoogleCalendarEvent event(const QString &id, std::optional<QString> link = std::nullopt)
{
    GoogleCalendarEvent event;
    event.id = id;
    event.htmlLink = std::move(link);
    return event;
}

QStringList idsOf(const QList<GoogleCalendarEvent> &events)
{
    QStringList ids;
    for (const GoogleCalendarEvent &event : events)
        ids.append(event.id);
    return ids;
}

// Gives one entry per activity, in order, with nullopt kept for those without a link, so a link on
// the wrong activity shows up as a difference.
QList<std::optional<QString>> linksOf(const QList<ScheduledActivity> &activities)
{
    QList<std::optional<QString>> links;
    for (const ScheduledActivity &activity : activities)
        links.append(activity.googleHtmlLink);
    return links;
}

TEST(GoogleEventMerge, MirroredEventsLendTheirLinkAndAreNotShownTwice)
{
    const QString pageB = u"https://calendar.example/b"_s;
    const QString pageD = u"https://calendar.example/d"_s;
    // The shown ids are those left after the merge. In the first row A is not among the day's
    // events, so the link comes from B, and only X remains.
    const struct {
        const char *name;
        QList<ScheduledActivity> activities;
        QList<GoogleCalendarEvent> events;
        QList<std::optional<QString>> links;
        QStringList shown;
    } cases[] = {
        { "the first mirrored event that is among the day's gives its link",
            { mirroring(u"a1"_s, { u"A"_s, u"B"_s }) }, { event(u"B"_s, pageB), event(u"X"_s) },
            { pageB }, { u"X"_s } },
        { "a mirrored event without a link gives none and is still hidden",
            { mirroring(u"a1"_s, { u"C"_s }) }, { event(u"C"_s), event(u"X"_s, pageD) },
            { std::nullopt }, { u"X"_s } },
        { "two activities mirroring one event both take its link",
            { mirroring(u"a1"_s, { u"D"_s }), mirroring(u"a2"_s, { u"D"_s }) },
            { event(u"D"_s, pageD) }, { pageD, pageD }, {} },
        { "a day without activities shows every event", {}, { event(u"E"_s), event(u"F"_s) }, {},
            { u"E"_s, u"F"_s } },
        { "an activity mirroring nothing stays as it is", { mirroring(u"a1"_s, {}) },
            { event(u"G"_s, pageB) }, { std::nullopt }, { u"G"_s } },
        { "a later event of the same id replaces the earlier link",
            { mirroring(u"a1"_s, { u"H"_s }) }, { event(u"H"_s, pageB), event(u"H"_s, pageD) },
            { pageD }, {} },
    };
    for (const auto &c : cases) {
        const GoogleDayMerge merged = dedupeGoogleEvents(c.activities, c.events);
        EXPECT_EQ(linksOf(merged.activities), c.links) << c.name;
        EXPECT_EQ(idsOf(merged.events), c.shown) << c.name;
    }
}

TEST(GoogleEventMerge, CalendarColoursReadAsOpaqueOrWithTheirAlpha)
{
    // QRgb is laid out as 0xAARRGGBB. Six digits, with or without the hash sign, get alpha FF;
    // eight digits carry the alpha first, so #8016a765 has alpha 0x80. Text with non-hex digits
    // falls back to kGoogleBlue.
    const struct {
        QString text;
        QRgb color;
    } cases[] = {
        { u"#16a765"_s, 0xFF16A765 },
        { u"16a765"_s, 0xFF16A765 },
        { u"#8016a765"_s, 0x8016A765 },
        { u"#zz1234"_s, partnercolors::kGoogleBlue },
        { u""_s, partnercolors::kGoogleBlue },
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseGoogleColor(c.text).rgba(), c.color) << c.text.toStdString();
}

TEST(GoogleEventMerge, OnlyHttpsLinksAreHandedToTheBrowser)
{
    EXPECT_TRUE(isGoogleLinkSafe(u"https://calendar.google.com/event?eid=1"_s));
    EXPECT_FALSE(isGoogleLinkSafe(u"http://calendar.google.com/event?eid=1"_s));
    EXPECT_FALSE(isGoogleLinkSafe(u"file:///etc/passwd"_s));
    EXPECT_FALSE(isGoogleLinkSafe(u"javascript:alert(1)"_s));
    // The scheme alone is not enough: this link is https but names no host, and is refused.
    EXPECT_FALSE(isGoogleLinkSafe(u"https:///no-host"_s));
}

} // namespace googleeventmergetest
