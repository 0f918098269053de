#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/conversation_sheet/conversation_chat_sheet.h"
#include "presentation/common/chat/conversation_sheet/group_info_sheet.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/navigation/chat_sheets_provider.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"

#include "core/network/api_client.h"
#include "data/datasources/messaging/message_datasource.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "support/wait.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// Ana's shop on the stand-in: she made the install crew's group with Bruno, who fits the
// cabinets. The sheet opens over the messages page as a conversation tile or a notice opens it.
class ConversationSheetStandInTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const auto &user = *container.read(authProvider).user;
        ana = user.id;
        const auto api = container.read(apiClientProvider);
        const Json bruno = addSignedInMember(u"Bruno Lima"_s, u"bruno@shop.com"_s);
        // An id may come as a JSON number or string: 7 dumps as 7 and "7" dumps with its quotes,
        // which the remove strips, so both end as the text 7.
        brunoId = QString::fromStdString(bruno["data"]["user"]["id"].dump()).remove(u'"');
        // Posted with the signed-in owner's client, which is what makes her the creator; user_ids
        // names only the other member.
        const Json made = awaitTask(
            api->post(u"/conversations/group"_s,
                Json { { "user_ids", { brunoId.toLongLong() } }, { "name", "Install crew" },
                    { "message", "Crew leaves at 7, 3 vans" } }))
                              .data;
        // The conversation is read from inside "data" when the reply has that wrapper and from the
        // top level when it has not.
        const Json &record = made.contains("data") ? made["data"] : made;
        crew = QString::fromStdString(record["conversation"]["id"].dump()).remove(u'"');
    }

    MessageDataSource source() { return MessageDataSource(container.read(apiClientProvider)); }

    /// The group as the backend holds it now, read as the signed-in user.
    Conversation storedCrew()
    {
        // The client is taken from the container at each call, so after another login this reads
        // as the new user.
        MessageDataSource messages = source();
        for (const Conversation &c :
            awaitTask(messages.getConversations({ .type = ConversationType::Internal }))) {
            if (c.id == crew)
                return c;
        }
        // A fatal assertion cannot be used in a function that returns a value, so a missing group
        // is recorded as a failure and an empty conversation goes back to the caller.
        ADD_FAILURE() << "the crew's group is gone";
        return {};
    }

    /// Shows the messages page and opens the crew's chat over it; `createdBy` stands for the
    /// creator the opener knows.
    ConversationChatSheet *openCrew(std::optional<QString> createdBy,
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 720))
    {
        // The page must be open first: the sheet is shown over it. Title, avatar and participants
        // come from the backend's record, while createdBy is passed on unchecked, so a test can
        // name the wrong creator on purpose.
        QWidget *page = open(routeids::messages.path.toString(), locale, size);
        const Conversation group = storedCrew();
        container.read(chatSheetsProvider)
            ->showConversationChat(container, page,
                { .conversationId = crew,
                    .title = group.name.value_or(QString()),
                    .avatarUrl = group.avatarUrl,
                    .createdBy = createdBy,
                    .isGroup = true,
                    .participants = group.participants });
        ConversationChatSheet *sheet = nullptr;
        // A timeout only records a failure and may leave the pointer null, so callers assert on
        // the result before they use it.
        EXPECT_TRUE(waitUntil([&] {
            sheet = window->findChild<ConversationChatSheet *>();
            return sheet && sheet->isVisible();
        }));
        return sheet;
    }

    // Returns null when the action or its button is not there; the click goes to the button inside
    // the named action, not to the action itself.
    GroupInfoSheet *openGroupInfo(ConversationChatSheet *sheet)
    {
        auto *action = sheet->findChild<QWidget *>(u"conversationGroupInfo"_s);
        EXPECT_NE(action, nullptr);
        auto *button = action ? action->findChild<QAbstractButton *>() : nullptr;
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        GroupInfoSheet *info = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            info = window->findChild<GroupInfoSheet *>();
            return info && info->isVisible();
        }));
        return info;
    }

    /// Renames the group through its info with the mouse and the keyboard.
    void renameTo(GroupInfoSheet *info, const QString &name)
    {
        // A failed ASSERT in here leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test too.
        QTest::mouseClick(info->findChild<QWidget *>(u"groupInfoName"_s), Qt::LeftButton);
        TextPromptDialog *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            dialog = window->findChild<TextPromptDialog *>();
            return dialog && dialog->isVisible();
        }));
        QLineEdit *field = dialog->field()->lineEdit();
        // With the old name selected, the first key typed replaces it instead of adding to it.
        field->selectAll();
        QTest::keyClicks(field, name);
        // Returns straight after the click, without waiting for the backend's answer: the caller
        // has to wait for the new title or for the snack bar.
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    }

    static QString title(ConversationChatSheet *sheet)
    {
        // Reads the label's tooltip, not its text, so the title checks hold for the full string
        // given there. The label must exist, as the result of the lookup is not checked.
        return sheet->findChild<QLabel *>(u"conversationChatTitle"_s)->toolTip();
    }

    static QString snackOn(QWidget *shown)
    {
        // An empty string stands for no bar, which lets a test wait for the text to become
        // non-empty.
        ui::SnackBar *bar = ui::SnackBar::current(shown);
        return bar ? bar->message() : QString();
    }

    QString ana, brunoId, crew;
};

TEST_F(ConversationSheetStandInTest, TheCreatorRenamesTheGroup)
{
    ConversationChatSheet *sheet = openCrew(ana);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(title(sheet), u"Install crew"_s);
    GroupInfoSheet *info = openGroupInfo(sheet);
    ASSERT_NE(info, nullptr);
    // The name is typed with two spaces before it and one after; the title and the stored name are
    // both expected without them.
    ASSERT_NO_FATAL_FAILURE(renameTo(info, u"  Fitters crew "_s));
    ASSERT_TRUE(waitUntil([&] { return title(sheet) == u"Fitters crew"_s; }))
        << title(sheet).toStdString();
    EXPECT_FALSE(info->isBusy());
    EXPECT_EQ(storedCrew().name, u"Fitters crew"_s);

    // Closing the chat closes its sheet, and the banner may announce the group again.
    QTest::mouseClick(
        sheet->findChild<QAbstractButton *>(u"conversationChatClose"_s), Qt::LeftButton);
    // Looks for no such child at all: a sheet that was merely hidden would still be found and the
    // wait would fail.
    ASSERT_TRUE(waitUntil([&] { return window->findChild<ConversationChatSheet *>() == nullptr; }));
    EXPECT_EQ(container.notifier(newMessageProvider)->activeConversationId, std::nullopt);
}

TEST_F(ConversationSheetStandInTest, AnotherMemberCannotRenameTheGroup)
{
    // Bruno logs in on the same container, so the sheet and storedCrew both act as him from here
    // on.
    ASSERT_TRUE(awaitTask(
        container.notifier(authProvider)->login(u"bruno@shop.com"_s, u"long enough 1"_s)));
    ConversationChatSheet *sheet = openCrew(ana);
    ASSERT_NE(sheet, nullptr);
    GroupInfoSheet *info = openGroupInfo(sheet);
    ASSERT_NE(info, nullptr);
    // findChild also finds hidden widgets, so null means the pencil was never made for him, while
    // adding members stays open to him.
    EXPECT_EQ(info->findChild<QWidget *>(u"groupInfoPencil"_s), nullptr);
    EXPECT_TRUE(info->findChild<ui::Button *>(u"groupInfoAdd"_s)->isEnabled());

    // An opener that takes Bruno for the creator offers him the rename; the backend refuses it.
    sheet = openCrew(brunoId);
    ASSERT_NE(sheet, nullptr);
    info = openGroupInfo(sheet);
    ASSERT_NE(info, nullptr);
    ASSERT_NO_FATAL_FAILURE(renameTo(info, u"Bruno's crew"_s));
    ASSERT_TRUE(waitUntil([&] { return !snackOn(info).isEmpty(); }));
    EXPECT_EQ(snackOn(info), u"Only the group's creator may change this."_s);
    EXPECT_FALSE(info->isBusy());
    EXPECT_EQ(title(sheet), u"Install crew"_s);
    // Checked on the backend as well as in the title, since a refused rename must leave both as
    // they were.
    EXPECT_EQ(storedCrew().name, u"Install crew"_s);
}

TEST_F(ConversationSheetStandInTest, ASendWhileTheBackendIsDownIsStoredOnceByOneRetry)
{
    ConversationChatSheet *sheet = openCrew(ana);
    ASSERT_NE(sheet, nullptr);
    // The group's opening message has to be loaded before the backend stops; the row counts of 2
    // below build on this one row.
    ASSERT_TRUE(waitUntil([&] { return sheet->scaffold()->rows().size() == 1; }));
    const QString text = u"Bring the 2 boxes of 35 mm hinges"_s;

    backend->stop();
    QTest::mouseClick(sheet->chatInput()->field()->textEdit()->viewport(), Qt::LeftButton);
    QTest::keyClicks(sheet->chatInput()->field()->textEdit(), text);
    QTest::mouseClick(sheet->chatInput()->sendButton(), Qt::LeftButton);
    QWidget *retry = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto rows = sheet->scaffold()->rows();
            // The retry line is looked up again at each poll, and only in the second row, the one
            // the failed send added.
            retry = rows.size() == 2 ? rows.last()->findChild<QWidget *>(u"messageRetryLine"_s)
                                     : nullptr;
            return retry && retry->isVisible();
        },
        std::chrono::seconds(30)));
    EXPECT_EQ(
        static_cast<MessageBubble *>(sheet->scaffold()->rows().last())->args().message->sendStatus,
        MessageSendStatus::Failed);

    ASSERT_TRUE(backend->startAgain());
    QTest::mouseClick(retry, Qt::LeftButton, {}, retry->rect().center());
    ASSERT_TRUE(waitUntil(
        [&] {
            // The count must still be 2: the retried message takes over its own row instead of
            // adding a third.
            const auto rows = sheet->scaffold()->rows();
            return rows.size() == 2
                && static_cast<MessageBubble *>(rows.last())->args().message->sendStatus
                == MessageSendStatus::Sent;
        },
        std::chrono::seconds(30)));
    MessageDataSource messages = source();
    const QList<Message> stored = awaitTask(messages.getMessages(crew)).messages();
    // Counted by text: 0 would mean the retry was lost, 2 that the message was stored twice.
    EXPECT_EQ(std::count_if(stored.begin(), stored.end(),
                  [&](const Message &message) { return message.content == text; }),
        1);
}

// The sheet and the group's info in both themes, in each language, wide and narrow.
struct PictureCase {
    // Serves both as the suffix of the picture's name and, with its dashes replaced, as the name
    // of the test case.
    const char *name;
    const char *locale;
    int width;
};

class ConversationSheetPictures : public ConversationSheetStandInTest,
                                  public testing::WithParamInterface<PictureCase> { };

TEST_P(ConversationSheetPictures, ReadInEveryThemeAndLanguage)
{
    const PictureCase &c = GetParam();
    ConversationChatSheet *sheet
        = openCrew(ana, QLocale(QString::fromLatin1(c.locale)), QSize(c.width, 720));
    ASSERT_NE(sheet, nullptr);
    // Waits for the message so that the picture does not show a list still loading.
    ASSERT_TRUE(waitUntil([&] { return sheet->scaffold()->rows().size() == 1; }));
    const QString suffix = QString::fromLatin1(c.name);
    render(u"conversation-sheet-"_s + suffix, sheet->window());
    GroupInfoSheet *info = openGroupInfo(sheet);
    ASSERT_NE(info, nullptr);
    render(u"group-info-sheet-"_s + suffix, info->window());
}

INSTANTIATE_TEST_SUITE_P(Languages, ConversationSheetPictures,
    testing::Values(PictureCase { "en-1280", "en", 1280 }, PictureCase { "en-500", "en", 500 },
        PictureCase { "pt-BR-1280", "pt-BR", 1280 }, PictureCase { "pt-BR-500", "pt-BR", 500 },
        PictureCase { "es-1280", "es", 1280 }, PictureCase { "es-500", "es", 500 }),
    [](const auto &info) {
        // GoogleTest takes only letters, digits and underscores in these names, so pt-BR-1280
        // becomes pt_BR_1280.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
