/*
 * Drives the audit log page against scripted replies and checks what it asks for and what it then
 * shows. Tests of the page script their replies, open it, and then act on a filter, the search
 * field or the scroll bar. Requests are counted from the page's opening, so the number handed to
 * lastLogRequest grows by one with each step that asks again. The search test stops the clock and
 * moves it by hand; the test of superseded filters holds a reply back with a gate.
 */
#include "audit_log_fixture.h"

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/page/next_page_row.h"
#include "presentation/features/administration/audit_log/audit_log_screen.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace auditlogscreentest {

using auditlogtest::AuditLogTest;
using auditlogtest::Json;
using auditlogtest::page;
using testsupport::ReplyGate;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

struct PagingCase {
    const char *name;
    Json reply;
    int rows;
    bool morePages;
};

// The fixture is already a gtest test class, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AuditLogPaging : public AuditLogTest, public testing::WithParamInterface<PagingCase> { };

// Whether another page follows: the paging numbers when the reply has them, else a full page.
TEST_P(AuditLogPaging, AsksForTheNextPageAtTheEndOnlyWhileOneRemains)
{
    const PagingCase &c = GetParam();
    signInScripted();
    // Scripted without a query, this reply serves page 2 as well, so the list doubles: 30 rows
    // become 60, 12 become 24.
    server.script("GET", kLogs, ScriptedReply::json(200, c.reply));
    openLog();
    ASSERT_TRUE(showsRows(c.rows));
    EXPECT_EQ(log()->pagesLeft(), c.morePages);

    QScrollBar *bar = list()->verticalScrollBar();
    // Without a range to scroll, moving to the end would change nothing and no further page would
    // be asked for.
    ASSERT_GT(bar->maximum(), 0) << "the rows are taller than the window";
    bar->setValue(bar->maximum());
    // Read with no wait in between: the scroll itself must start the loading.
    EXPECT_EQ(log()->isLoadingMore(), c.morePages);
    if (c.morePages) {
        const auto asked = lastLogRequest(2);
        EXPECT_EQ(asked.query.queryItemValue(u"page"_s), u"2"_s);
        ASSERT_TRUE(showsRows(2 * c.rows));
    } else {
        EXPECT_EQ(window->findChild<QWidget *>(u"auditLogLoadingMore"_s), nullptr)
            << "no loader row at the end";
    }
}

// Paging numbers outrank the row count: 30 rows on page 2 of 2 end the list, while 12 rows on page
// 1 of 2 do not. Without them 30 rows, the size asked for, mean more and 29 mean the end.
INSTANTIATE_TEST_SUITE_P(Replies, AuditLogPaging,
    testing::Values(PagingCase { "thirtyWithoutMeta", page(30), 30, true },
        PagingCase { "twentyNineWithoutMeta", page(29), 29, false },
        PagingCase { "lastOfTwo", page(30, 31, Json { { "current_page", 2 }, { "last_page", 2 } }),
            30, false },
        PagingCase { "firstOfTwo", page(12, 1, Json { { "current_page", 1 }, { "last_page", 2 } }),
            12, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuditLogTest, EachFilterIsSentOnlyWhileSetAndClearAllShowsWhileOneIs)
{
    signInScripted();
    server.script("GET", kLogs, ScriptedReply::json(200, page(3)));
    openLog();
    ASSERT_TRUE(showsRows(3));
    auto first = lastLogRequest(1);
    EXPECT_EQ(first.query.queryItemValue(u"page"_s), u"1"_s);
    EXPECT_EQ(first.query.queryItemValue(u"per_page"_s), u"30"_s);
    // A filter that is not set leaves its key out; it is not sent empty.
    for (const char *key :
        { "causer_id", "subject_type", "event", "date_from", "date_to", "search" })
        EXPECT_FALSE(first.query.hasQueryItem(QString::fromLatin1(key))) << key;
    auto *clear = find<ui::Button>("auditLogClearAll");
    EXPECT_FALSE(clear->isVisible()) << "nothing is filtered yet";

    // Each step asks for what no step before asked: the client sends a read it just sent once.
    choose("auditLogEvents", 3); // Deleted
    EXPECT_EQ(lastLogRequest(2).query.queryItemValue(u"event"_s), u"deleted"_s);
    EXPECT_TRUE(clear->isVisible());
    choose("auditLogTypes", 2); // Quote
    const auto deleted = lastLogRequest(3);
    EXPECT_EQ(deleted.query.queryItemValue(u"event"_s), u"deleted"_s);
    EXPECT_EQ(deleted.query.queryItemValue(u"subject_type"_s), u"Quote"_s);
    // Entry 0 takes the event out of the request but must leave the type filter as it was.
    choose("auditLogEvents", 0); // All events
    const auto allEvents = lastLogRequest(4);
    EXPECT_FALSE(allEvents.query.hasQueryItem(u"event"_s));
    EXPECT_EQ(allEvents.query.queryItemValue(u"subject_type"_s), u"Quote"_s);
    ASSERT_TRUE(showsRows(3));

    // March of last year always lies within the picker's two years.
    const int year = QDate::currentDate().year() - 1;
    QTest::mouseClick(find<ui::Button>("auditLogPeriod"), Qt::LeftButton);
    ui::DateRangePicker *picker = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        picker = window->findChild<ui::DateRangePicker *>(u"auditLogPeriodPicker"_s);
        return picker && picker->isVisible();
    }));
    picker->pickDate(QDate(year, 3, 3));
    picker->pickDate(QDate(year, 3, 9));
    picker->accept();
    const auto period = lastLogRequest(5);
    EXPECT_EQ(period.query.queryItemValue(u"date_from"_s), QDate(year, 3, 3).toString(Qt::ISODate));
    EXPECT_EQ(period.query.queryItemValue(u"date_to"_s), QDate(year, 3, 9).toString(Qt::ISODate));
    EXPECT_EQ(find<ui::Button>("auditLogPeriod")->text(), u"Mar 3 – Mar 9"_s);
    EXPECT_TRUE(clear->isVisible());
    ASSERT_TRUE(showsRows(3));

    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(log()->query(), AuditLogQuery {});
    EXPECT_EQ(find<ui::Dropdown>("auditLogTypes")->currentIndex(), 0);
    ASSERT_TRUE(showsRows(3));
    EXPECT_EQ(find<ui::Button>("auditLogPeriod")->text(), u"Select Period"_s);
    EXPECT_FALSE(clear->isVisible());
}

// An operator's sign-in as a member is an event of its own to filter by.
TEST_F(AuditLogTest, ImpersonationsAreAnEventToFilterBy)
{
    signInScripted();
    server.script("GET", kLogs, ScriptedReply::json(200, page(3)));
    openLog();
    ASSERT_TRUE(showsRows(3));
    // The entry is chosen by position, so this index depends on the order of the menu: 0 is all
    // events, 3 deleted, 4 impersonated.
    choose("auditLogEvents", 4); // Impersonated
    EXPECT_EQ(lastLogRequest(2).query.queryItemValue(u"event"_s), u"impersonated"_s);
}

TEST(AuditLogPeriod, ReadsAsMonthAndDayInTheUsersLanguage)
{
    const QDate from(2026, 3, 3);
    const QDate to(2026, 3, 9);
    // Needs no page: a static method makes the text from the language and two dates. The year is
    // left out in both languages, and Portuguese puts the day first.
    EXPECT_EQ(AuditLogScreen::periodText(AppLocalizations(QLocale(QLocale::English)), from, to),
        u"Mar 3 – Mar 9"_s);
    EXPECT_EQ(AuditLogScreen::periodText(
                  AppLocalizations(QLocale(QLocale::Portuguese, QLocale::Brazil)), from, to),
        u"3 de mar. – 9 de mar."_s);
}

TEST_F(AuditLogTest, TheSearchIsSentTrimmedOnceTypingPausesAndBlanksAloneSendNothingNew)
{
    signInScripted();
    server.script("GET", kLogs, ScriptedReply::json(200, page(2)));
    openLog();
    ASSERT_TRUE(showsRows(2));
    auto *field = find<ui::TextField>("auditLogSearch");
    auto *input = field->findChild<QLineEdit *>();
    ASSERT_NE(input, nullptr);
    // Stopped before the first key, so that the typing pause cannot run out by itself while the
    // keys are sent.
    clock->stop();
    QTest::keyClicks(input, u"  invoice "_s);
    EXPECT_EQ(logRequests().size(), 1) << "nothing is sent while the user types";
    endTypingPause();
    EXPECT_EQ(lastLogRequest(2).query.queryItemValue(u"search"_s), u"invoice"_s);
    EXPECT_TRUE(find<ui::Button>("auditLogClearAll")->isVisible());
    ASSERT_TRUE(showsRows(2));

    // The generation shows whether a new load began: the added blanks do start another pause, but
    // once trimmed the words are still "invoice", so it must not change.
    const quint64 generation = log()->generation();
    QTest::keyClicks(input, u"  "_s);
    endTypingPause();
    EXPECT_EQ(log()->generation(), generation) << "the same words are not asked for again";
}

TEST_F(AuditLogTest, AFailedFirstPageShowsTheErrorWithRefreshAndNeverNoResults)
{
    signInScripted();
    // Two replies for one path are given in the order scripted: the opening read fails and the
    // refresh gets the four rows.
    server.script("GET", kLogs, ScriptedReply::json(500, Json { { "message", "down" } }));
    server.script("GET", kLogs, ScriptedReply::json(200, page(4)));
    openLog();
    auto *error = window->findChild<QWidget *>(u"auditLogError"_s);
    ASSERT_TRUE(waitUntil([&] { return error && error->isVisible(); }));
    EXPECT_FALSE(window->findChild<QWidget *>(u"auditLogEmpty"_s)->isVisible());
    QTest::mouseClick(find<ui::Button>("auditLogRefresh"), Qt::LeftButton);
    ASSERT_TRUE(showsRows(4));
    EXPECT_FALSE(error->isVisible());
}

TEST_F(AuditLogTest, ALaterPageThatFailsKeepsTheRowsAndOffersItAgain)
{
    signInScripted();
    server.script("GET", kLogs, ScriptedReply::json(200, page(30)));
    // The reply scripted with the full query is used for page 2 in place of the general one above,
    // so the first page loads and the next fails.
    server.script("GET", kLogs + u"?page=2&per_page=30"_s,
        ScriptedReply::json(500, Json { { "message", "down" } }));
    openLog();
    ASSERT_TRUE(showsRows(30));
    list()->verticalScrollBar()->setValue(list()->verticalScrollBar()->maximum());
    QWidget *retry = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        retry = window->findChild<QWidget *>(u"auditLogNextPageRetry"_s);
        return retry && retry->isVisible();
    }));
    // The offer to try again is not counted as a row of the log, and the error view for the whole
    // page stays hidden.
    EXPECT_EQ(list()->model()->rowCount(), 30);
    EXPECT_FALSE(window->findChild<QWidget *>(u"auditLogError"_s)->isVisible());
}

// A reply to filters changed meanwhile never shows: the list follows the filters last set.
TEST_F(AuditLogTest, AReplyToSupersededFiltersIsDroppedAndTheNewFirstPageShows)
{
    signInScripted();
    auto gate = std::make_shared<ReplyGate>();
    // Holds back the unfiltered first page. Its 30 rows would also mean more pages, so if it took
    // over late, both the row count and pagesLeft would show it.
    server.script(
        "GET", kLogs + u"?page=1&per_page=30"_s, ScriptedReply::json(200, page(30)).heldBy(gate));
    Json deleted { { "data", Json::array({ auditlogtest::entry(77, "deleted") }) } };
    server.script(
        "GET", kLogs + u"?page=1&per_page=30&event=deleted"_s, ScriptedReply::json(200, deleted));
    openLog();
    (void)lastLogRequest(1); // waits for the first page's request
    // Chosen while the first read is still held, which is what makes that read superseded.
    choose("auditLogEvents", 3);
    ASSERT_TRUE(showsRows(1));
    gate->open();
    // The held reply comes after the one that replaced it, and before a reply to a request sent
    // after it was let go: once that one is in, the held one was heard, and changed nothing.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->get(u"/audit-logs"_s,
                                   { { u"page"_s, u"1"_s }, { u"per_page"_s, u"30"_s },
                                       { u"event"_s, u"deleted"_s } }));
    ASSERT_TRUE(showsRows(1));
    EXPECT_EQ(list()->entries()->entry(0).id, u"77"_s);
    EXPECT_FALSE(log()->pagesLeft());
}

} // namespace auditlogscreentest
