/*
 * Checks the texts that support tickets show, calling free functions and static screen methods
 * directly, without building a screen. Several tests walk a table of inputs and expected results
 * and print the failing entry, so one bad row doesn't hide the rest. The current moment, the time
 * zone and the language are passed in, which keeps the results independent of the machine that
 * runs them. The thread and live chat tests build short message lists instead, because their rules
 * depend on how a message relates to its neighbours or to the one last seen.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/support/detail/support_ticket_detail_screen.h"
#include "presentation/features/support/detail/ticket_message_texts.h"
#include "presentation/features/support/tickets/support_tickets_screen.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ticketdetailtextstest {

using ticketmessagetexts::authorName;
using ticketmessagetexts::fullDate;
using ticketmessagetexts::initials;
using ticketmessagetexts::isHtml;
using ticketmessagetexts::moduleName;
using ticketmessagetexts::shortFileName;
using ticketmessagetexts::stamp;

TEST(TicketMessageTexts, InitialsComeFromTheFirstTwoWords)
{
    // Runs of blanks and blanks at either end don't count as words, so "  joão   silva " gives JS.
    // A third word is ignored, a single word gives one letter, accents survive the change to upper
    // case, and an empty name falls back to a question mark.
    for (const auto &[name, expected] : std::vector<std::pair<QString, QString>> {
             { u"Ana Lúcia Ferreira"_s, u"AL"_s },
             { u"  joão   silva "_s, u"JS"_s },
             { u"élodie"_s, u"É"_s },
             { u"You"_s, u"Y"_s },
             { u""_s, u"?"_s },
         })
        EXPECT_EQ(initials(name), expected) << name.toStdString();
}

TEST(TicketMessageTexts, OnlyALessThanBeforeALetterMakesMarkup)
{
    // The last "<" in "3 < 4 e 5 <6" touches a digit and the one in "a < b" is followed by a
    // blank, so both texts stay plain. Markup may also start in the middle of a text.
    for (const auto &[text, html] : std::vector<std::pair<QString, bool>> {
             { u"<p>Olá</p>"_s, true },
             { u"veja <b>isto</b>"_s, true },
             { u"3 < 4 e 5 <6"_s, false },
             { u"a < b"_s, false },
             { u"sem marcação"_s, false },
         })
        EXPECT_EQ(isHtml(text), html) << text.toStdString();
}

// Without an author the message is support's or the user's, named in the user's language.
TEST(TicketMessageTexts, AnAuthorlessMessageIsSupportsOrTheUsers)
{
    const QString name = u"Márcia"_s;
    // A given name wins even when the flag marks the message as support's; the flag decides only
    // when the pointer is null.
    EXPECT_EQ(authorName(AppLocalizations(u"pt"_s), &name, true), name);
    struct Case {
        const char *language;
        QString support;
        QString you;
    };
    for (const Case &each : std::vector<Case> { { "en", u"Support"_s, u"You"_s },
             { "pt", u"Suporte"_s, u"Você"_s }, { "es", u"Soporte"_s, u"Tú"_s } }) {
        const AppLocalizations l10n(QString::fromLatin1(each.language));
        EXPECT_EQ(authorName(l10n, nullptr, true), each.support) << each.language;
        EXPECT_EQ(authorName(l10n, nullptr, false), each.you) << each.language;
    }
}

// Across the spring change of New York, "today" and "yesterday" are the local calendar days.
TEST(TicketMessageTexts, StampsReadTodayYesterdayOrTheDateInTheUsersZone)
{
    const QTimeZone newYork("America/New_York");
    // Clocks in New York went forward on 9 March 2025, so that day had 23 hours. From 23:00 on 8
    // March to this moment only 24.5 hours pass, yet two midnights lie between them; dividing
    // elapsed time by 24 hours would wrongly call it yesterday.
    const QDateTime now(QDate(2025, 3, 10), QTime(0, 30), newYork);
    struct Case {
        QDateTime moment;
        QString expected;
    };
    // The last row is given in UTC: 03:00 on 10 March is 23:00 on 9 March in New York. The moment
    // has to be converted to the user's zone before its day is compared with today.
    for (const Case &each : std::vector<Case> {
             { QDateTime(QDate(2025, 3, 10), QTime(0, 5), newYork), u"00:05"_s },
             { QDateTime(QDate(2025, 3, 9), QTime(23, 59), newYork), u"Yesterday 23:59"_s },
             { QDateTime(QDate(2025, 3, 9), QTime(1, 15), newYork), u"Yesterday 01:15"_s },
             { QDateTime(QDate(2025, 3, 8), QTime(23, 0), newYork), u"03/08/2025 23:00"_s },
             { QDateTime(QDate(2025, 3, 10), QTime(3, 0), QTimeZone::utc()), u"Yesterday 23:00"_s },
         })
        EXPECT_EQ(stamp(AppLocalizations(u"en"_s), each.moment, now, newYork), each.expected)
            << each.moment.toString(Qt::ISODate).toStdString();
    // The day before and an older day read in the user's language.
    const QDateTime yesterday(QDate(2025, 3, 9), QTime(23, 59), newYork);
    // 8 March tells the two date orders apart: English puts the month first, 03/08/2025, and
    // Portuguese the day first, 08/03/2025.
    const QDateTime older(QDate(2025, 3, 8), QTime(23, 0), newYork);
    EXPECT_EQ(stamp(AppLocalizations(u"pt"_s), yesterday, now, newYork), u"Ontem 23:59"_s);
    EXPECT_EQ(stamp(AppLocalizations(u"es"_s), yesterday, now, newYork), u"Ayer 23:59"_s);
    EXPECT_EQ(stamp(AppLocalizations(u"pt"_s), older, now, newYork), u"08/03/2025 23:00"_s);
}

TEST(TicketMessageTexts, LongFileNamesAreCutAfterSeventeenCharacters)
{
    // The limit is 20 characters: names of 18 and 20 stay whole. With 21, the first 17 are kept
    // and three dots added, so the result is 20 long again. The extension is lost in the cut.
    EXPECT_EQ(shortFileName(u"orçamento_2025.pdf"_s), u"orçamento_2025.pdf"_s);
    EXPECT_EQ(shortFileName(u"12345678901234567890"_s), u"12345678901234567890"_s);
    EXPECT_EQ(shortFileName(u"123456789012345678901"_s), u"12345678901234567..."_s);
}

TEST(TicketMessageTexts, ModuleNamesAndFullDatesReadAsWords)
{
    EXPECT_EQ(moduleName(u"drawing_tool"_s), u"Drawing Tool"_s);
    // Two underscores in a row leave a single blank between the words, and an empty name stays
    // empty.
    EXPECT_EQ(moduleName(u"client__portal"_s), u"Client Portal"_s);
    EXPECT_EQ(moduleName(u""_s), u""_s);
    const QTimeZone saoPaulo("America/Sao_Paulo");
    // São Paulo is three hours behind UTC on this day, so 12:07 reads as 09:07. The day has no
    // leading zero, while the hour keeps its own.
    EXPECT_EQ(fullDate(QDateTime(QDate(2024, 3, 5), QTime(12, 7), QTimeZone::utc()), saoPaulo),
        u"Mar 5, 2024 at 09:07"_s);
}

// What the server names a file never leads outside the attachments folder.
TEST(TicketAttachmentNames, AServersNameIsMadePlainBeforeItIsWritten)
{
    // Leading dots and slashes are dropped, and a separator inside the name, of either kind,
    // becomes an underscore: "/etc/passwd" gives "etc_passwd". The line break is removed without a
    // replacement, blanks stay, and a name with nothing left becomes "file".
    for (const auto &[server, expected] : std::vector<std::pair<QString, QString>> {
             { u"../x"_s, u"x"_s },
             { u"a\\b"_s, u"a_b"_s },
             { u""_s, u"file"_s },
             { u"."_s, u"file"_s },
             { u"fatura\nabril.pdf"_s, u"faturaabril.pdf"_s },
             { u"/etc/passwd"_s, u"etc_passwd"_s },
             { u"planta cozinha.png"_s, u"planta cozinha.png"_s },
         })
        EXPECT_EQ(SupportTicketDetailScreen::attachmentFileName(server), expected)
            << server.toStdString();
}

TEST(TicketThread, ARunOpensWhereTheSideChanges)
{
    // Passing no value leaves the message without a user, which differs from a user who is not an
    // admin.
    const auto message = [](std::optional<bool> admin) {
        TicketMessage made;
        if (admin)
            made.user = TicketMessageUser { .name = u"Equipe"_s, .isAdmin = *admin };
        return made;
    };
    // The message without a user counts on the user's side: it opens a run at index 4 after three
    // from support, and the user's message at index 5 continues that run. The first message has no
    // predecessor and opens one too.
    const QList<TicketMessage> thread { message(false), message(true), message(true), message(true),
        message(std::nullopt), message(false), message(true) };
    QList<bool> opens;
    for (qsizetype i = 0; i < thread.size(); ++i)
        opens.append(SupportTicketDetailScreen::opensRun(thread, i));
    EXPECT_EQ(opens, (QList<bool> { true, true, false, false, true, false, true }));
}

// Whole units cut toward zero, in the user's language; from a week on the day as the backend
// wrote it, in the language's own order.
TEST(TicketList, AgesCountWholeUnitsInTheUsersLanguageThenShowTheDate)
{
    const QDateTime now(QDate(2025, 3, 14), QTime(12, 0), QTimeZone::utc());
    const AppLocalizations english(u"en"_s);
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    const AppLocalizations spanish(u"es"_s);
    struct Case {
        // Ages are given as seconds before the fixed moment, so each row can sit right at the edge
        // of a unit.
        qint64 secondsAgo;
        const AppLocalizations *l10n;
        const char *expected;
    };
    // 30 seconds are zero whole minutes, 60 minutes turn into one hour, and 6 days with 23 hours
    // still count as 6 days. Exactly 7 days before 14 March switches to the date, 7 March, without
    // leading zeros in English and with them in Portuguese.
    for (const Case &c : std::vector<Case> {
             { 30, &english, "0m ago" },
             { 59 * 60, &english, "59m ago" },
             { 59 * 60, &portuguese, "há 59 min" },
             { 60 * 60, &english, "1h ago" },
             { 60 * 60, &spanish, "hace 1 h" },
             { 6 * 86400 + 23 * 3600, &english, "6d ago" },
             { 6 * 86400 + 23 * 3600, &portuguese, "há 6 d" },
             { 7 * 86400, &english, "3/7/2025" },
             { 7 * 86400, &portuguese, "07/03/2025" },
         })
        EXPECT_EQ(SupportTicketsScreen::ageText(*c.l10n, now.addSecs(-c.secondsAgo), now),
            QString::fromUtf8(c.expected))
            << c.secondsAgo << " " << c.l10n->languageCode().toStdString();
}

TEST(TicketList, CountsReadAsBadgesAndFilterLabels)
{
    // 99 is the last count written out; from 100 on the badge stays at "99+". A filter label
    // leaves its count out when it is zero.
    EXPECT_EQ(SupportTicketsScreen::countText(3), u"3"_s);
    EXPECT_EQ(SupportTicketsScreen::countText(99), u"99"_s);
    EXPECT_EQ(SupportTicketsScreen::countText(100), u"99+"_s);
    EXPECT_EQ(SupportTicketsScreen::withCount(u"Open"_s, 0), u"Open"_s);
    EXPECT_EQ(SupportTicketsScreen::withCount(u"Fechados"_s, 12), u"Fechados (12)"_s);
}

TEST(TicketList, TheLiveChatDotMarksAReplyFromSupportNotYetSeen)
{
    const auto message = [](const char *id, SupportChatMessageRole role) {
        SupportChatMessage made;
        made.id = QString::fromLatin1(id);
        made.role = role;
        return made;
    };
    const QList<SupportChatMessage> answered { message("1", SupportChatMessageRole::User),
        message("2", SupportChatMessageRole::Assistant) };
    // The result is the id of the last message when it came from the assistant and isn't the id
    // passed as already seen. Returning the id rather than a flag lets the caller remember what
    // was seen.
    EXPECT_EQ(SupportTicketsScreen::unseenReply(answered, std::nullopt), u"2"_s);
    EXPECT_EQ(SupportTicketsScreen::unseenReply(answered, u"2"_s), std::nullopt);
    EXPECT_EQ(SupportTicketsScreen::unseenReply(
                  answered + QList { message("3", SupportChatMessageRole::Assistant) }, u"2"_s),
        u"3"_s)
        << "a later reply shows the dot again";
    // The reply with id 2 was never seen, but the user has written after it, so no dot is due.
    // Only the end of the list matters.
    EXPECT_EQ(SupportTicketsScreen::unseenReply(
                  answered + QList { message("4", SupportChatMessageRole::User) }, std::nullopt),
        std::nullopt);
    EXPECT_EQ(SupportTicketsScreen::unseenReply({}, std::nullopt), std::nullopt);
}

} // namespace ticketdetailtextstest
