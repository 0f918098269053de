/*
 * Exercises the discussion sheet of a task from loading its comments to posting and deleting them,
 * with scripted replies standing in for the backend. `open` queues the comments, places the sheet
 * and waits for loading to end; the tests then type, pick a mention and send through the sheet's
 * own input. Results are read from both ends: the comments and widgets of the sheet, and the
 * bodies the server received. Mentions need the team list, so those tests wait for it before
 * typing an at sign.
 */
#include "../widgets/fields/selector_field_fixture.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/input/mention_overlay.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/tasks/task_discussion_sheet.h"

#include "ui/snack_bar.h"
#include "ui/text_area.h"

#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace taskdiscussionsheettest {

using selectorfieldtest::Json;

// The author's name follows from the first character of `userId`: 1 gives Olga, anything else
// gives Sara.
Json comment(const char *id, const char *userId, const char *body)
{
    return Json { { "id", id }, { "task_id", "t1" }, { "user_id", userId }, { "body", body },
        { "user", Json { { "name", userId[0] == '1' ? "Olga Owner" : "Sara Sales" } } } };
}

Json teamMember(const char *userId, const char *name)
{
    return Json { { "id", userId }, { "user_id", userId }, { "company_id", "5" },
        { "role", "sales" }, { "is_active", true },
        { "user", Json { { "id", userId }, { "name", name }, { "email", "x@shop.com" } } } };
}

// The discussion of task t1, seen by Olga (user 1) of company 5, whose team has Sara too.
class TaskDiscussionTest : public selectorfieldtest::SelectorFieldTest {
protected:
    // The client, the user and the team reply have to be ready before `open` creates a sheet,
    // because the sheet starts loading by itself.
    TaskDiscussionTest()
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &) { return std::optional(u"1"_s); });
        reply("GET", u"/companies/5/team"_s,
            Json::array({ teamMember("1", "Olga Owner"), teamMember("2", "Sara Sales") }));
    }

    TaskDiscussionSheet *open(const Json &comments)
    {
        // Queued before the sheet is created, so that its first load finds the reply.
        reply("GET", u"/tasks/t1/comments"_s, comments);
        Task task;
        task.id = u"t1"_s;
        task.title = u"Measure the kitchen"_s;
        auto *sheet = place(new TaskDiscussionSheet(container, task, &window));
        // EXPECT, not ASSERT: the function returns a value, and a fatal assertion is allowed only
        // in functions returning void.
        EXPECT_TRUE(testsupport::waitUntil([sheet] { return !sheet->isLoading(); }));
        return sheet;
    }

    // Sends real key events to the focused editor instead of setting the text, so the at sign
    // reaches the input as it would from a user. The keys add to what is already there.
    static void type(TaskDiscussionSheet *sheet, const QString &text)
    {
        auto *field = sheet->input()->field();
        field->textEdit()->setFocus();
        QTest::keyClicks(field->textEdit(), text);
    }

    // Lists the names in the order the picker shows them, which `pick` uses to turn a name into a
    // row number.
    static QStringList offered(TaskDiscussionSheet *sheet)
    {
        QStringList names;
        for (const TeamMember &member : sheet->input()->mentionOverlay()->shown())
            names.append(member.user->name);
        return names;
    }

    // Clicks the picker's row of `name`.
    static void pick(TaskDiscussionSheet *sheet, const QString &name)
    {
        QListWidget *list = sheet->input()->mentionOverlay()->list();
        const int row = int(offered(sheet).indexOf(name));
        // `indexOf` gives -1 for a name that is not offered; stopping here keeps a null item from
        // reaching `visualItemRect`.
        ASSERT_GE(row, 0);
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Takes the POST bodies in order of arrival and leaves out the GET requests for comments and
    // team.
    QList<Json> posted() const
    {
        QList<Json> bodies;
        for (const auto &request : server.requests()) {
            if (request.method == "POST")
                bodies.append(Json::parse(request.body.toStdString()));
        }
        return bodies;
    }

    LocalizationScope language { &window, QLocale(u"en_US"_s) };
};

TEST_F(TaskDiscussionTest, TheFirstCommentReplacesTheEmptyStateAndNamesWhoWasPicked)
{
    TaskDiscussionSheet *sheet = open(Json::array());
    EXPECT_NE(sheet->findChild<QWidget *>(u"taskDiscussionEmpty"_s), nullptr);
    // Queued after `open`, under the same path as the list of comments; the method tells the two
    // replies apart.
    reply("POST", u"/tasks/t1/comments"_s, comment("c1", "1", "@Sara Sales look"), 201);

    // Olga is the user: only Sara is offered.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return sheet->input()->mentionMembers().has_value(); }));
    type(sheet, u"@"_s);
    EXPECT_EQ(offered(sheet), QStringList { u"Sara Sales"_s });
    pick(sheet, u"Sara Sales"_s);
    // No space is typed before the word: the pick itself leaves one after the name, which gives
    // the body "@Sara Sales look".
    type(sheet, u"look"_s);
    QTest::keyClick(sheet->input()->field()->textEdit(), Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet->comments().size() == 1; }));
    // The body carries the name as plain text, and the id of the picked member travels beside it
    // in a list.
    EXPECT_EQ(posted(),
        (QList<Json> {
            Json { { "body", "@Sara Sales look" }, { "mentioned_user_ids", { "2" } } } }));
    EXPECT_EQ(sheet->findChild<QWidget *>(u"taskDiscussionEmpty"_s), nullptr);
    EXPECT_EQ(sheet->input()->field()->text(), QString());
}

TEST_F(TaskDiscussionTest, AMentionTakenOutOfTheTextIsNotSent)
{
    TaskDiscussionSheet *sheet = open(Json::array());
    reply("POST", u"/tasks/t1/comments"_s, comment("c1", "1", "plain"), 201);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return sheet->input()->mentionMembers().has_value(); }));
    type(sheet, u"@"_s);
    pick(sheet, u"Sara Sales"_s);
    // Replaces the whole text, which removes the name picked just before. The ids are therefore
    // settled by what the text holds at sending.
    sheet->input()->field()->setText(u"plain"_s);
    sheet->input()->sendText();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet->comments().size() == 1; }));
    // The `mentioned_user_ids` key is absent altogether, not sent as an empty list.
    EXPECT_EQ(posted(), (QList<Json> { Json { { "body", "plain" } } }));
}

TEST_F(TaskDiscussionTest, ASecondSendWhileTheFirstIsInFlightPostsNothing)
{
    TaskDiscussionSheet *sheet = open(Json::array());
    reply("POST", u"/tasks/t1/comments"_s, comment("c1", "1", "first"), 201, 300);
    sheet->sendComment(u"first"_s, std::nullopt);
    // Called with no wait after the first, so the first reply has not been handled yet and the
    // sheet still counts as sending.
    sheet->sendComment(u"second"_s, std::nullopt);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet->comments().size() == 1; }));
    EXPECT_FALSE(sheet->isSending());
    // Checked after the first comment has arrived, when the sending state has ended; the second
    // text was dropped, not held back for later.
    EXPECT_EQ(posted().size(), 1);
}

TEST_F(TaskDiscussionTest, AFailedPostPutsTheTextBackAndTheNextSendWorks)
{
    TaskDiscussionSheet *sheet = open(Json::array());
    reply("POST", u"/tasks/t1/comments"_s, Json(), 500);
    type(sheet, u"Call me"_s);
    sheet->input()->sendText();
    // Both conditions are needed: the text may still be in the field before the send has run its
    // course, and a new send is possible only once the sheet has stopped sending.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return sheet->input()->field()->text() == u"Call me"_s && !sheet->isSending(); }));
    EXPECT_TRUE(sheet->comments().isEmpty());
    EXPECT_NE(window.findChild<ui::SnackBar *>(), nullptr);
}

TEST_F(TaskDiscussionTest, OnlyTheUsersOwnCommentsCanBeDeleted)
{
    TaskDiscussionSheet *sheet
        = open(Json::array({ comment("c1", "1", "mine"), comment("c2", "2", "hers") }));
    // Bubbles follow the order of the comments, so index 0 is Olga's own and index 1 is Sara's.
    // The delete button is not built at all for the latter, rather than hidden or disabled.
    const auto bubbles = sheet->findChildren<QWidget *>(u"taskCommentBubble"_s);
    ASSERT_EQ(bubbles.size(), 2);
    EXPECT_NE(bubbles[0]->findChild<QWidget *>(u"commentDelete"_s), nullptr);
    EXPECT_EQ(bubbles[1]->findChild<QWidget *>(u"commentDelete"_s), nullptr);
}

} // namespace taskdiscussionsheettest
