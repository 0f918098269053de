/*
 * Tests the import history page at two levels: the text helpers behind its rows and conflict lines
 * as plain functions, and the page itself in a window. Most page tests sign in to a backend,
 * create imports through it, open the history, act on a row by the batch id in its widget names,
 * and then read the clients, quotes or batches back to see what really changed. The last two
 * script the server's replies instead, to reach failures. Data, edits and scripts have to be in
 * place before the page opens.
 */
#include "imports_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "presentation/features/imports/history/import_batch_tile.h"
#include "presentation/features/imports/history/import_history_screen.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace importhistoryscreentest {

using importstest::ImportsTest;
using importstest::Json;
using testsupport::waitUntil;

// Builds a batch with fixed counts, which is why the expected subtitles below say "12 created, 3
// updated". The creation date and user name stay unset, so a subtitle ends without them unless
// dated() fills them in. Arguments are read as Latin-1, so keep them to plain ASCII.
ImportBatch batch(const char *type, const char *source, const char *status)
{
    ImportBatch made;
    made.type = QString::fromLatin1(type);
    made.source = QString::fromLatin1(source);
    made.status = QString::fromLatin1(status);
    made.summary = { 12, 3 };
    return made;
}

// The name becomes part of the test's name, so it must be unique in the suite and made of letters
// and digits. The subtitle is read as UTF-8, since it holds middle dots and accents.
struct SubtitleCase {
    const char *name;
    ImportBatch batch;
    const char *subtitle;
};

class ImportBatchSubtitle : public testing::TestWithParam<SubtitleCase> { };

TEST_P(ImportBatchSubtitle, JoinsTheTypeTheSourceTheCountsAndAnUnusualStatus)
{
    const AppLocalizations english(QLocale(QLocale::English, QLocale::UnitedStates));
    // UTC keeps the dated case on the day it was created, Mar 1; the test further down uses
    // another zone to move it.
    EXPECT_EQ(importBatchSubtitle(english, GetParam().batch, QTimeZone::utc()),
        QString::fromUtf8(GetParam().subtitle));
}

// Works on its own copy and hands it back, so it can wrap a batch() call inside a case list.
ImportBatch dated(ImportBatch made)
{
    // 02:30 UTC on the 1st is the evening before in New York.
    made.createdAt
        = DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 1), QTime(2, 30), QTimeZone::utc()));
    made.userName = u"Inês Araújo"_s;
    return made;
}

// The cases fix which parts are left out: the source shows for phone_import but not for csv, and
// the status shows for processing but not for completed or reverted. A type without a translated
// label, such as invoices, appears as the raw lower-case word.
INSTANTIATE_TEST_SUITE_P(Cases, ImportBatchSubtitle,
    testing::Values(SubtitleCase { "processing", batch("clients", "csv", "processing"),
                        "Clients · 12 created, 3 updated · processing" },
        SubtitleCase {
            "completed", batch("quotes", "csv", "completed"), "Quotes · 12 created, 3 updated" },
        SubtitleCase {
            "reverted", batch("projects", "csv", "reverted"), "Projects · 12 created, 3 updated" },
        SubtitleCase { "phone", batch("contacts", "phone_import", "completed"),
            "Contacts · Import from Phone · 12 created, 3 updated" },
        SubtitleCase {
            "ownType", batch("invoices", "csv", "completed"), "invoices · 12 created, 3 updated" },
        SubtitleCase { "datedAndSigned", dated(batch("clients", "csv", "completed")),
            "Clients · 12 created, 3 updated · Mar 1, 2026 · Inês Araújo" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ImportBatchSubtitleDate, IsTheDayInTheUsersZoneAndLanguage)
{
    const AppLocalizations portuguese(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // New York is five hours behind UTC on that date, so 02:30 on March 1 becomes 21:30 on
    // February 28. A subtitle that took the day from the UTC value would say March 1 and fail.
    const QString subtitle
        = importBatchSubtitle(portuguese, dated(batch("clients", "csv", "completed")),
            QTimeZone(QByteArrayLiteral("America/New_York")));
    EXPECT_TRUE(subtitle.contains(u"28 de fev"_s)) << subtitle.toStdString();
    EXPECT_TRUE(subtitle.startsWith(u"Clientes · 12 criados, 3 atualizados"_s))
        << subtitle.toStdString();
}

TEST(ImportConflictLine, NamesWhatWasImportedAndWhatWasAddedOnIt)
{
    // The child type goes in as the server sent it, with no singular form: a count of 1 reads "1
    // projects", as the refused undo below expects.
    EXPECT_EQ(importConflictLine(Json { { "parent_type", "client" }, { "child_count", 2 },
                  { "child_type", "projects" } }),
        u"client → 2 projects"_s);
}

class ImportHistoryScreenTest : public ImportsTest {
protected:
    // Call it after signing in and after creating or scripting the batches the page should list.
    void openHistory()
    {
        open(locationOf(routeids::importHistory), QLocale(QLocale::English), QSize(1280, 900));
    }

    QWidget *tile(const QString &id) { return shown(u"importBatch_"_s + id); }

    /// What the dialog says, a label a text.
    static QStringList textsOf(const QWidget *dialog)
    {
        // findChildren searches the whole tree below the dialog, so labels in nested layouts and
        // rows are found too. The result holds copies of the texts and stays usable after the
        // dialog closes.
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

    /// Answers yes to the undo question of `id`'s row.
    void undo(const QString &id)
    {
        // The click is handed over as a callable because it is what brings up the question that
        // confirm answers. Tests where no question comes, or where its text must be read first,
        // click the button directly instead.
        confirm([&] { click(shown(u"importBatchUndo_"_s + id)); }, true);
    }
};

TEST_F(ImportHistoryScreenTest, PagesOnAtTheEndAndUndoesAnImport)
{
    signInToBackend(true);
    QStringList batches;
    // With the import below this makes 17 batches, enough to push the first of them off the first
    // page.
    for (int i = 0; i < 16; ++i)
        batches.append(importThroughTheStandIn({ u"Cliente %1 Ñandú"_s.arg(i) }));
    const QString undone
        = importThroughTheStandIn({ u"João Gonçalves"_s, u"Maëlle Dubois"_s, u"Zoë Park"_s });
    openHistory();
    ASSERT_NE(tile(undone), nullptr);
    // The oldest import is on the second page, which comes at the end of the scroll.
    auto *scroll = shown<QScrollArea>(u"importHistoryScroll"_s);
    // The scroll bar is set again on each try because its maximum grows as rows are added; one
    // jump could stop at an earlier end.
    ASSERT_TRUE(waitUntil([&] {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        return window->findChild<QWidget *>(u"importBatch_"_s + batches.first()) != nullptr;
    }));

    // The undone import is the newest, so its row is from the first page while the second is
    // loaded as well.
    undo(undone);
    ASSERT_NE(shown(u"importBatchUndone_"_s + undone), nullptr);
    EXPECT_TRUE(waitForNoticeContaining(u"Import undone"_s));
    const QStringList left = clientNames();
    EXPECT_FALSE(left.contains(u"João Gonçalves"_s));
    EXPECT_FALSE(left.contains(u"Zoë Park"_s));
    // Sixteen single clients plus three make 19, less the three undone. The count also covers
    // Maëlle, who is not checked by name, and shows that the other imports kept their clients.
    EXPECT_EQ(left.size(), 16);
}

TEST_F(ImportHistoryScreenTest, IsReachedFromTheClientsListThroughTheCsvImport)
{
    signInToBackend(true);
    const QString batch = importThroughTheStandIn({ u"Inês Araújo"_s });
    open(locationOf(routeids::clients), QLocale(QLocale::English), QSize(1280, 900));
    chooseInMenu(shown<ui::IconButton>(u"clientsListMore"_s), u"import_csv"_s);
    // Each step waits for the route to change, since the next click needs a widget of the page
    // being opened.
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::csvImport); }));
    click(shown(u"csvImportHistory"_s));
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::importHistory); }));
    undo(batch);
    ASSERT_NE(shown(u"importBatchUndone_"_s + batch), nullptr);
    EXPECT_TRUE(clientNames().isEmpty());
}

TEST_F(ImportHistoryScreenTest, AnUndoRefusedForAProjectShowsTheConflicts)
{
    signInToBackend(true);
    const QString batch = importThroughTheStandIn({ u"Ana Lima"_s, u"Rui Costa"_s });
    QString ana;
    // The import's clients are known here by name, so the id has to be looked up; if several
    // matched, the last would be taken.
    for (const Json &client : get(u"/clients?search=Ana"_s))
        ana = QString::fromStdString(client["id"].get<std::string>());
    // This project hangs on an imported client, and that is what blocks the undo. It must exist
    // before the undo is clicked.
    post(u"/projects"_s, Json { { "title", "Cozinha" }, { "client_id", ana.toStdString() } });
    openHistory();
    ASSERT_NE(tile(batch), nullptr);

    // The undo would be refused: the page says why without asking first.
    click(shown(u"importBatchUndo_"_s + batch));
    auto *dialog = shown<ui::Dialog>(u"importHistoryBlockedDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // The texts are taken before the click that closes the dialog, after which its labels may be
    // gone.
    const QStringList texts = textsOf(dialog);
    EXPECT_TRUE(texts.join(u'\n').contains(u"client → 1 projects"_s))
        << texts.join(u'|').toStdString();
    click(dialog->findChild<ui::Button *>(u"importHistoryBlockedClose"_s));
    ASSERT_TRUE(waitUntil(
        [&] { return !window->findChild<ui::Dialog *>(u"importHistoryBlockedDialog"_s); }));
    // A refusal covers the whole import: Rui has no project, yet he stays as well.
    EXPECT_EQ(clientNames(), (QStringList { u"Ana Lima"_s, u"Rui Costa"_s }));
    EXPECT_NE(shown(u"importBatchUndo_"_s + batch), nullptr);
}

// The phone the import filled in and the user corrected by hand since stays through the undo,
// and the page lists it; the city nobody touched goes back to empty. A client the import made
// and the user edited since goes to the trash with the import, and the page lists it apart.
TEST_F(ImportHistoryScreenTest, AnUndoAfterAHandEditKeepsTheEditAndListsIt)
{
    signInToBackend(true);
    // The client exists before the import, with the same name and email as a row in it, so the
    // merge updates this one. Having neither phone nor city yet, it gets both from the import.
    const Json ines
        = post(u"/clients"_s, Json { { "name", "Inês Araújo" }, { "email", "ines@oak.pt" } });
    const QString id = QString::fromStdString(ines["id"].get<std::string>());
    post(u"/csv-import/json"_s,
        Json::parse(R"({"type": "clients", "dedupe_strategy": "merge", "data": [
            {"name": "Inês Araújo", "email": "ines@oak.pt", "phone": "+351 21 000 0000",
             "city": "Lisboa"}, {"name": "Rui Matos", "email": "rui@oak.pt"}]})"));
    // Waiting for the patch makes sure the edit is stored after the import and before the undo,
    // the order that makes it a later edit.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->patch(u"/clients/"_s + id, Json { { "phone", "+351 21 999 9999" } }));
    // Rui was created by the import, so his id is found by going through the clients by name.
    for (const Json &client : get(u"/clients"_s))
        if (client["name"] == "Rui Matos")
            testsupport::awaitTask(
                container.read(apiClientProvider)
                    ->patch(
                        u"/clients/"_s + QString::fromStdString(client["id"].get<std::string>()),
                        Json { { "city", "Porto" } }));
    // The test makes a single import, so the first batch listed is the one to undo.
    const QString batch
        = QString::fromStdString(get(u"/import-batches"_s)[0]["id"].get<std::string>());
    openHistory();
    ASSERT_NE(tile(batch), nullptr);

    undo(batch);
    auto *dialog = shown<ui::Dialog>(u"importHistoryKeptEditsDialog"_s);
    ASSERT_NE(dialog, nullptr);
    const QStringList texts = textsOf(dialog);
    EXPECT_TRUE(texts.join(u'\n').contains(u"Inês Araújo · Phone"_s))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.join(u'\n').contains(u"in the trash now, with their edits"_s)
        && texts.join(u'\n').contains(u"Rui Matos · City"_s))
        << texts.join(u'|').toStdString();
    // The city came from the import and was not touched afterwards, so it is reverted and must not
    // be listed as kept.
    EXPECT_FALSE(texts.join(u'\n').contains(u"Inês Araújo · City"_s));
    click(dialog->findChild<ui::Button *>(u"importHistoryKeptEditsClose"_s));
    const Json after = get(u"/clients/"_s + id);
    EXPECT_EQ(after["phone"], "+351 21 999 9999");
    // A missing key, a null and an empty string all count as empty. The order matters: value()
    // turns a missing key into null, which ends the test before after["city"] is reached, and
    // indexing a const object by a missing key is undefined.
    EXPECT_TRUE(after.value("city", Json()).is_null() || after["city"] == "") << after.dump();
    EXPECT_NE(shown(u"importBatchUndone_"_s + batch), nullptr);
}

// Before an import of quotes and projects is undone, the question says what goes to the trash
// and names what was edited since, edits and all; the answer yes then does it.
TEST_F(ImportHistoryScreenTest, TheQuestionSaysWhatGoesToTheTrashWithItsEdits)
{
    signInToBackend(true);
    post(u"/csv-import/json"_s,
        Json::parse(R"({"type": "quotes", "data": [{"title": "Cozinha em L", "total": "12.450,50"},
            {"title": "Closet da suíte", "total": "3.980,00"}, {"title": "Lavandaria",
            "total": "1.275,90"}]})"));
    // One of the three quotes gets a note, so the question should count 3 quotes but name just
    // this one as edited.
    for (const Json &quote : get(u"/quotes?per_page=100"_s))
        if (quote["title"] == "Cozinha em L")
            testsupport::awaitTask(
                container.read(apiClientProvider)
                    ->patch(u"/quotes/"_s + QString::fromStdString(quote["id"].get<std::string>()),
                        Json { { "notes", "Tampo em quartzo" } }));
    const QString batch
        = QString::fromStdString(get(u"/import-batches"_s)[0]["id"].get<std::string>());
    openHistory();
    // Clicked directly rather than through undo(), which would answer yes before the question
    // could be read.
    click(shown(u"importBatchUndo_"_s + batch));
    ConfirmationDialogView *question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The cast gives null while no modal widget is open or when it is of another type, so the
        // loop goes on until the question itself is up.
        question = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
        return question != nullptr;
    }));
    const QString said = textsOf(question).join(u'\n');
    for (const QString &expected :
        { u"Going to the trash, from where they can be restored: 3 quotes."_s,
            u"These were made by the import and edited since; they go to the trash with their edits:"_s,
            u"Cozinha em L \u00b7 Notes"_s })
        EXPECT_TRUE(said.contains(expected)) << expected.toStdString() << "\n"
                                             << said.toStdString();
    // Checked while the question is still open, so the quotes missing at the end can be put down
    // to the yes.
    EXPECT_EQ(get(u"/quotes?per_page=100"_s).size(), 3u) << "asking removed nothing";
    click(question->findChild<QAbstractButton *>(u"confirmationConfirm"_s));
    ASSERT_NE(shown(u"importBatchUndone_"_s + batch), nullptr);
    EXPECT_TRUE(get(u"/quotes?per_page=100"_s).empty());
}

TEST_F(ImportHistoryScreenTest, AnswerNoSendsNothing)
{
    signInToBackend(true);
    const QString batch = importThroughTheStandIn({ u"Ana Lima"_s });
    openHistory();
    confirm([&] { click(shown(u"importBatchUndo_"_s + batch)); }, false);
    EXPECT_EQ(clientNames(), QStringList { u"Ana Lima"_s });
    // The batch's status on the server shows that the undo was not carried out, beyond the client
    // still being there.
    EXPECT_EQ(get(u"/import-batches"_s)[0]["status"], "completed");
}

TEST_F(ImportHistoryScreenTest, AnEmptyHistoryLeadsToTheCsvImport)
{
    signInToBackend(true);
    openHistory();
    auto *empty = shown(u"importHistoryEmpty"_s);
    ASSERT_NE(empty, nullptr);
    // Without a name, findChild takes a button found anywhere under the empty state, so this
    // relies on the import button being the one there.
    click(empty->findChild<ui::Button *>());
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::csvImport); }));
}

TEST_F(ImportHistoryScreenTest, AFailedReadShowsTheFailureWithARetry)
{
    signInScripted();
    server.script("GET", u"/api/v1/import-batches"_s,
        testsupport::ScriptedReply::json(500, Json { { "message", "down" } }));
    openHistory();
    auto *error = shown(u"importHistoryError"_s);
    ASSERT_NE(error, nullptr);
    // The new reply must be in place before the retry is clicked. Its empty list leads to the
    // empty state, which proves that the page read again and dropped the error.
    server.script("GET", u"/api/v1/import-batches"_s,
        testsupport::ScriptedReply::json(200, Json { { "data", Json::array() } }));
    click(error->findChild<ui::Button *>());
    ASSERT_NE(shown(u"importHistoryEmpty"_s), nullptr);
}

TEST_F(ImportHistoryScreenTest, AnUndoFailingOtherwiseThanByConflictsIsShown)
{
    signInScripted();
    server.script("GET", u"/api/v1/import-batches"_s,
        testsupport::ScriptedReply::json(200,
            Json { { "data",
                Json::array({ { { "id", "b7" }, { "type", "clients" }, { "source", "csv" },
                    { "label", "clientes.csv" }, { "status", "completed" },
                    { "summary", { { "created", 12 }, { "updated", 0 } } } } }) } }));
    // The GET is the look ahead before asking. With no conflicts in it the page goes on to the
    // question instead of the blocked dialog, so the failure comes from the POST scripted next.
    server.script("GET", u"/api/v1/import-batches/b7/revert"_s,
        testsupport::ScriptedReply::json(200,
            Json { { "data",
                { { "trash", { { "clients", 12 } } }, { "restored", 0 },
                    { "kept_edits", Json::array() }, { "conflicts", Json::array() } } } }));
    server.script("POST", u"/api/v1/import-batches/b7/revert"_s,
        testsupport::ScriptedReply::json(
            422, Json { { "message", "This import was undone already." } }));
    openHistory();
    undo(u"b7"_s);
    EXPECT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    // The undo button still being on the row shows that the failed undo did not mark the batch as
    // undone.
    EXPECT_NE(shown(u"importBatchUndo_b7"_s), nullptr) << "the list stays as it was";
    EXPECT_FALSE(window->findChild<ui::Dialog *>(u"importHistoryBlockedDialog"_s));
}

} // namespace importhistoryscreentest
