/*
 * Builds quotes in memory and checks what the quote page makes of them: the follow-up schedule
 * row, the tracker of client views and the answer box in the header card. The follow-up tests go
 * from raw JSON settings through QuoteFollowUps::of to a sentence and a toggle flag. The tracker
 * and header tests construct the real widgets and look up child widgets by object name, so those
 * names are part of what is tested and a rename breaks the lookups. A lookup that finds nothing is
 * often the expected result, because a part with nothing to say is left out rather than shown
 * empty.
 */
#include "core/services/timezone_service.h"
#include "core/utils/json/opaque_json.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/quotes/quote_page/activity/quote_follow_ups.h"
#include "presentation/features/quotes/quote_page/activity/quote_view_tracker.h"
#include "presentation/features/quotes/quote_page/quote_header_card.h"

#include "support/wait.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace quotefollowupsviewstest {

using Json = nlohmann::ordered_json;

// With nullopt the settings stay unset, which is how a quote without any follow-up data is
// represented; any other value is wrapped unparsed, so malformed fields reach QuoteFollowUps::of
// as they are.
Quote quoteWithFollowUps(const std::optional<Json> &settings)
{
    Quote quote;
    quote.status = QuoteStatus::Sent;
    if (settings)
        quote.followUpSettings = OpaqueJson(*settings);
    return quote;
}

TEST(QuoteFollowUps, TheRowSaysWhereTheScheduleStandsAndWhenItCanBeChanged)
{
    const AppLocalizations en(u"en"_s);
    // Settings are loosely typed, and the rows pin how far that is tolerated. The string "3"
    // counts as 3, but 3.5 gives 0 although it is a number. A null "enabled" does not mean off:
    // that row still reads "2 of 2 sent". The flag is true for a stopped schedule and for one with
    // a valid next date, and false once nothing more is scheduled or the company has follow-ups
    // off.
    const struct {
        std::optional<Json> settings;
        QString text;
        bool canToggle;
    } cases[] {
        { std::nullopt, u"Client follow-ups: 0 of 0 sent · no more scheduled"_s, false },
        { Json { { "sent", 1 }, { "max", "3" }, { "next_at", "2026-03-05T15:00:00Z" } },
            u"Client follow-ups: 1 of 3 sent · next on Mar 5"_s, true },
        // Off for the company whatever else the quote says.
        { Json { { "enabled", false }, { "stopped_at", "2026-03-01T10:00:00Z" },
              { "next_at", "2026-03-05T15:00:00Z" } },
            u"Client follow-ups are off for the company"_s, false },
        { Json { { "stopped_at", "2026-03-01T10:00:00Z" }, { "next_at", "2026-03-05T15:00:00Z" } },
            u"Client follow-ups stopped for this quote"_s, true },
        // A next date that is no date counts as none; counts that are no numbers as 0.
        { Json { { "sent", "two" }, { "max", 3.5 }, { "next_at", "soon" } },
            u"Client follow-ups: 0 of 0 sent · no more scheduled"_s, false },
        { Json { { "enabled", nullptr }, { "sent", 2 }, { "max", 2 } },
            u"Client follow-ups: 2 of 2 sent · no more scheduled"_s, false },
    };
    for (const auto &each : cases) {
        const QuoteFollowUps followUps = QuoteFollowUps::of(quoteWithFollowUps(each.settings));
        // The zone decides the calendar day in the sentence; in UTC, 15:00 on 5 March stays "Mar
        // 5".
        EXPECT_EQ(quoteFollowUpsText(en, followUps, u"UTC"_s), each.text);
        EXPECT_EQ(followUps.canToggle(), each.canToggle) << each.text.toStdString();
    }
}

TEST(QuoteViewTracker, ShowsWhetherHowOftenAndWhenTheClientLooked)
{
    QuoteView view;
    view.source = u"api"_s;
    // State and pill follow viewedAt, while the history link follows the list of views alone. The
    // second row has a view but no viewedAt, so it reads "Not yet viewed" and still offers the
    // history. The third has a date with a count of 0, so the pill appears and says "0 views".
    const struct {
        std::optional<QString> viewedAt;
        qint64 count;
        bool withViews;
        QString state;
        std::optional<QString> pill;
        bool history;
    } cases[] {
        { std::nullopt, 0, false, u"Not yet viewed"_s, std::nullopt, false },
        { std::nullopt, 0, true, u"Not yet viewed"_s, std::nullopt, true },
        { u"2026-03-04T23:30:00Z"_s, 0, false, u"Viewed by client"_s, u"0 views"_s, false },
        { u"2026-03-04T23:30:00Z"_s, 1, true, u"Viewed by client"_s, u"1 view"_s, true },
    };
    for (const auto &each : cases) {
        Quote quote;
        if (each.viewedAt)
            quote.viewedAt = DateTime::parse(*each.viewedAt);
        quote.viewCount = each.count;
        if (each.withViews)
            quote.views = { view };
        const QuoteViewTracker tracker(quote, u"UTC"_s);
        EXPECT_EQ(tracker.findChild<QLabel *>(u"quoteViewState"_s)->text(), each.state);
        // The pill is absent until the client has looked, so a null pointer becomes nullopt and is
        // compared with the row's own nullopt; the state label is expected in every row and is
        // read directly.
        auto *pill = tracker.findChild<StatusBadge *>(u"quoteViewCount"_s);
        EXPECT_EQ(pill ? std::optional(pill->text()) : std::nullopt, each.pill);
        EXPECT_EQ(tracker.findChild<QWidget *>(u"quoteViewHistoryLink"_s) != nullptr, each.history);
        EXPECT_EQ(tracker.findChild<QLabel *>(u"quoteFirstViewedOn"_s) != nullptr,
            each.viewedAt.has_value());
    }
}

TEST(QuoteViewTracker, TimesAreTheCompanysWallClock)
{
    // The time zone service has to finish initializing before the tracker converts to a named
    // zone. Istanbul is three hours ahead of UTC, so 23:30 on 4 March becomes 02:30 on 5 March,
    // and the day changes along with the hour.
    testsupport::awaitTask(TimezoneService::initialize());
    Quote quote;
    quote.viewedAt = DateTime::parse(u"2026-03-04T23:30:00Z"_s);
    quote.viewCount = 1;
    const QuoteViewTracker tracker(quote, u"Europe/Istanbul"_s);
    EXPECT_EQ(tracker.findChild<QLabel *>(u"quoteFirstViewedOn"_s)->text(),
        u"First viewed on: <b>3/5/2026 02:30</b>"_s);
}

TEST(QuoteViewTracker, ViewSourcesReadByName)
{
    const AppLocalizations en(u"en"_s);
    // Known sources get a translated label, an unknown one such as "kiosk" is passed through
    // unchanged, and a missing one gives an empty text.
    const std::vector<std::pair<std::optional<QString>, QString>> cases { { u"portal"_s,
                                                                              u"Portal"_s },
        { u"api"_s, u"Direct link"_s }, { u"client_portal"_s, u"Client portal"_s },
        { std::nullopt, QString() }, { u"kiosk"_s, u"kiosk"_s } };
    for (const auto &[source, label] : cases)
        EXPECT_EQ(quoteViewSourceLabel(en, source), label);
}

/// The texts of the header's answer box, with the name of the box shown.
struct AnswerBox {
    QString box;
    QStringList texts;
    bool signedMark = false;
};

// The card lives only for this call, so the result holds copies of its texts and no pointers to
// its widgets. If neither box exists, the name stays empty; if both did, the texts of both would
// be collected under the name of the second.
AnswerBox answerBoxOf(const Quote &quote)
{
    QuoteHeaderCard card(quote, {});
    AnswerBox shown;
    for (const char *name : { "quoteAcceptance", "quoteDeclineReason" }) {
        if (auto *box = card.findChild<QWidget *>(QString::fromLatin1(name))) {
            shown.box = box->objectName();
            for (QLabel *label : box->findChildren<QLabel *>())
                shown.texts.append(label->text());
        }
    }
    // Searched in the whole card rather than in the box found above, so a mark left anywhere in
    // the header is noticed.
    shown.signedMark = card.findChild<StatusBadge *>(u"quoteAcceptanceSigned"_s) != nullptr;
    return shown;
}

TEST(QuoteAnswerBox, SaysWhoAcceptedOrWhyTheClientDeclined)
{
    Quote quote;
    quote.number = u"Q-1"_s;
    quote.status = QuoteStatus::Accepted;
    quote.acceptedAt = DateTime::currentUtc();
    quote.acceptedByName = u"Ann Lee"_s;
    AnswerBox shown = answerBoxOf(quote);
    EXPECT_EQ(shown.box, u"quoteAcceptance"_s);
    // On the list, contains() compares whole label texts; the joined string below is searched for
    // a bracket inside any of them.
    EXPECT_TRUE(shown.texts.contains(u"Ann Lee"_s));
    // No address, no empty brackets; no signature, no mark.
    EXPECT_FALSE(shown.texts.join(u'|').contains(u"("_s));
    EXPECT_FALSE(shown.signedMark);

    // The same quote is changed step by step, so each stage keeps the fields set before it.
    quote.acceptedByEmail = u"ann@lee.com"_s;
    quote.hasDigitalSignature = true;
    shown = answerBoxOf(quote);
    EXPECT_TRUE(shown.texts.contains(u"(ann@lee.com)"_s));
    EXPECT_TRUE(shown.signedMark);

    // The signature flag and the accepting person's details are still set here, so the missing
    // mark shows that the status decides which box appears. The expected text has no outer spaces,
    // and as the list match is exact, the notes must be trimmed before display.
    quote.status = QuoteStatus::Rejected;
    quote.acceptanceNotes = u" Too expensive "_s;
    shown = answerBoxOf(quote);
    EXPECT_EQ(shown.box, u"quoteDeclineReason"_s);
    EXPECT_TRUE(shown.texts.contains(u"Too expensive"_s));
    EXPECT_FALSE(shown.signedMark);
}

} // namespace quotefollowupsviewstest
