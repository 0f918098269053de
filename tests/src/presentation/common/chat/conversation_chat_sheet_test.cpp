/*
 * Opens a conversation sheet against a scripted server and checks what it shows, what it sends and
 * what it changes in the shared chat state. The fixture supplies the company team, the picture
 * gallery and a host widget; a test scripts its replies first, then opens the sheet, because
 * opening already sends requests. From there it acts by clicks or direct calls and lets work
 * finish with settleAll or waitUntil before looking. Replies held behind a gate let a test look at
 * the state between a request and its answer. The group tests go one level deeper, into the info
 * sheet, and compare its people with those of the conversation sheet behind it.
 */
#include "chat_state_fixture.h"

#include "l10n/localization_scope.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/chat_picture_picker_provider.h"
#include "presentation/common/chat/conversation_sheet/add_participant_picker.h"
#include "presentation/common/chat/conversation_sheet/conversation_chat_sheet.h"
#include "presentation/common/chat/conversation_sheet/group_info_sheet.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/state/typing_status_notifier.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"

#include "support/http_message.h"
#include "support/temporary_data_folder.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace chatstatetest {
namespace {

using testsupport::ReplyGate;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The install crew's group: Marta (the signed-in user, 7) made it with Rui (12) and Ines (15).
const QList<ConversationUser> kCrew {
    { .id = u"7"_s, .name = u"Marta Lopes"_s },
    { .id = u"12"_s, .name = u"Rui Costa"_s },
    { .id = u"15"_s, .name = u"Ines Prado"_s },
};

// The ids of kCrew in the same order, for building replies in which nobody has joined or left.
const QStringList kCrewIds { u"7"_s, u"12"_s, u"15"_s };

// Builds the backend's answer to a group change, wrapped in "conversation". People are named after
// their id, "Member 20" for 20, unlike the names in kCrew or the team, so a test can tell whether
// a shown name came from the answer.
Json groupJson(const QStringList &participantIds)
{
    Json people = Json::array();
    for (const QString &id : participantIds)
        people.push_back(
            { { "id", id.toStdString() }, { "name", ("Member " + id).toStdString() } });
    Json group = conversationJson(u"c1"_s, "group");
    group["name"] = "Install crew";
    group["participants"] = people;
    return Json { { "conversation", group } };
}

// An empty name leaves the member without a user, which is how tests make someone who cannot be
// added to a group. Otherwise the mail name is the first word in lower case: "Rui Costa" gives
// "rui".
TeamMember member(const QString &userId, const QString &name)
{
    TeamMember member;
    member.id = u"m"_s + userId;
    member.userId = userId;
    member.companyId = u"3"_s;
    if (!name.isEmpty())
        member.user = TeamMemberUser {
            .id = userId, .name = name, .email = name.section(u' ', 0, 0).toLower() + u"@oak.test"_s
        };
    return member;
}

// The gallery: it gives the picture it holds, if any, and remembers what it was asked.
class FakeGallery : public ImagePickingFacility {
public:
    // With no camera on offer, the photo test expects the request to name the gallery as its
    // source.
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return {}; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource source, PickLimits limits) override
    {
        // Noted before answering, so a request counts even when no picture comes back.
        asked.append({ source, limits });
        co_return picture;
    }

    // Left empty, it acts like a person who closes the gallery without choosing, and nothing is
    // there to upload.
    std::optional<QString> picture;
    QList<std::pair<ImageSource, PickLimits>> asked;
};

// Shared ground for the sheet tests. The viewer is user 7, the company is "3", and the backend
// counts 10 unread messages unless a test says otherwise.
class ConversationSheetTest : public ChatStateTest {
protected:
    ConversationSheetTest()
    {
        container.overrideWithValue(
            chatPicturePickerProvider, std::shared_ptr<ImagePickingFacility>(gallery));
        // The list is read when the provider runs, not here, so a test may still append to team as
        // long as it does so before the provider is first used.
        container.overrideWith(teamMembersProvider(u"3"_s),
            [this](state::Ref &) -> QCoro::Task<QList<TeamMember>> { co_return team; });
        reply("GET", u"/messages/unread-count"_s, 200, Json { { "count", 10 } });
        host.resize(900, 700);
        host.show();
    }

    // The sheet goes first, while the container and the host it works with still exist. A test may
    // have deleted it already; the QPointer is then null and this does nothing.
    ~ConversationSheetTest() override { delete sheet; }

    // Meant for one call per test: a QWidget that already has a layout does not take a second one.
    // The sheet is returned after its first requests and events had a chance to run.
    ConversationChatSheet *open(ConversationChatRequest request)
    {
        sheet = new ConversationChatSheet(container, std::move(request), {}, &host);
        host.setLayout(new QVBoxLayout);
        host.layout()->addWidget(sheet);
        sheet->setVisible(true);
        settleAll();
        return sheet;
    }

    // By default the viewer made the group. Pass another id for a plain member's view, or nullopt
    // for a group whose creator is unknown.
    ConversationChatSheet *openCrew(std::optional<QString> createdBy = u"7"_s)
    {
        return open({ .conversationId = u"c1"_s,
            .title = u"Install crew"_s,
            .createdBy = createdBy,
            .isGroup = true,
            .participants = kCrew });
    }

    // Qt events can give the container new work, so it is settled once before them and once after.
    // Work that waits for the server may need more rounds, which is why many waits call this
    // inside their condition.
    void settleAll()
    {
        container.settle();
        QCoreApplication::processEvents();
        container.settle();
    }

    /// Keeps `provider` watched and waits for its first value.
    template <typename P> void hold(const P &provider)
    {
        // The subscription is stored in the fixture, so the provider stays watched until the test
        // ends and not just until this function returns.
        held.push_back(container.listen(provider, [](auto, auto) {}));
        ASSERT_TRUE(waitUntil([&] {
            container.settle();
            return container.read(provider).hasValue();
        }));
    }

    // Tells a conversation that is read (0) from one that is not listed (-1). A list that has no
    // value yet also gives -1, so tests hold the lists before they rely on this.
    static qint64 unreadIn(const state::AsyncValue<QList<Conversation>> &list, const QString &id)
    {
        for (const Conversation &conversation : list.valueOr({})) {
            if (conversation.id == id)
                return conversation.unreadCount;
        }
        return -1;
    }

    QString subtitle() const
    {
        auto *label = sheet->findChild<QLabel *>(u"conversationChatSubtitle"_s);
        // Visibility is judged relative to the sheet, so the result does not depend on the window
        // being on screen. A hidden label and a missing one both read as an empty subtitle.
        return label && label->isVisibleTo(sheet) ? label->text() : QString();
    }

    /// The snack bar's text on `shown`'s window.
    static QString snack(QWidget *shown)
    {
        ui::SnackBar *bar = ui::SnackBar::current(shown);
        return bar ? bar->message() : QString();
    }

    // Presses one of the two buttons of the confirmation dialog. A failed ASSERT in here leaves
    // only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    static void answerConfirmation(bool yes)
    {
        ConfirmationDialogView *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // The cast gives null both when no dialog is up and when another kind is, so the wait
            // goes on until the right one appears.
            dialog = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        }));
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(
                              yes ? u"confirmationConfirm"_s : u"confirmationCancel"_s),
            Qt::LeftButton);
    }

    // The same three people as kCrew. Tests append others to get someone in the company but
    // outside the group.
    QList<TeamMember> team { member(u"7"_s, u"Marta Lopes"_s), member(u"12"_s, u"Rui Costa"_s),
        member(u"15"_s, u"Ines Prado"_s) };
    std::shared_ptr<FakeGallery> gallery = std::make_shared<FakeGallery>();
    QWidget host;
    // English is fixed because tests compare shown texts word for word. Declared after the host,
    // so it is gone before the widget it refers to.
    LocalizationScope scope { &host, QLocale(u"en"_s) };
    QPointer<ConversationChatSheet> sheet;
    std::vector<state::Subscription> held;
};

// Where the conversation is listed decides what opening it lowers before the backend has
// answered the read.
struct MarkReadCase {
    const char *name;
    qint64 inTeam; // -1: not in the list
    qint64 inClient;
    // The backend's 10 less what the conversation had unread in the list where it was found: 10 -
    // 3 = 7 for the team list, 10 - 2 = 8 for the client list.
    qint64 expectedCount;
    qint64 expectedTeam;
    // Stays at the starting number: opening the sheet lowers the total for a client conversation
    // but leaves its entry in the client list as it was.
    qint64 expectedClient;
};

class ConversationSheetMarkRead : public ConversationSheetTest,
                                  public testing::WithParamInterface<MarkReadCase> { };

// Opens the sheet while the answer to the read is held back, so every number checked comes from
// the app alone.
TEST_P(ConversationSheetMarkRead, LowersTheCountsBeforeTheBackendAnswers)
{
    const MarkReadCase &c = GetParam();
    // A second conversation with 2 unread is always in the team list, to show that only the opened
    // one is touched.
    Json teamList = Json::array({ conversationJson(u"c9"_s, "internal", std::nullopt, 2) });
    if (c.inTeam >= 0)
        teamList.push_back(conversationJson(u"c1"_s, "internal", std::nullopt, c.inTeam));
    Json clientList = Json::array();
    if (c.inClient >= 0) {
        Json chat = conversationJson(u"c1"_s, "project", std::nullopt, c.inClient);
        chat["project_id"] = "p4";
        clientList.push_back(chat);
    }
    reply("GET", u"/conversations?type=internal"_s, 200, listOf(teamList));
    reply("GET", u"/conversations?type=internal&project_message_channel=client"_s, 200,
        listOf(clientList));
    reply("GET", u"/conversations?type=external"_s, 200, listOf(Json::array()));
    const auto gate = std::make_shared<ReplyGate>();
    server.script("POST", u"/api/v1/conversations/c1/mark-read"_s,
        ScriptedReply::json(200, Json { { "message", "Marked as read" } }).heldBy(gate));
    // The count and both lists need their values before the sheet opens, since the change is
    // worked out from what is loaded.
    hold(unreadCountProvider);
    hold(teamConversationsProvider);
    hold(clientConversationsProvider);

    open({ .conversationId = u"c1"_s, .title = u"Rui Costa"_s });
    // Shows that the read was sent. Its answer is still behind the gate, so the numbers below
    // cannot have come from it.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(u"/conversations/c1/mark-read"_s) == 1; }));
    settleAll();
    EXPECT_EQ(container.read(unreadCountProvider).valueOr(-1), c.expectedCount);
    EXPECT_EQ(unreadIn(container.read(teamConversationsProvider), u"c1"_s), c.expectedTeam);
    EXPECT_EQ(unreadIn(container.read(clientConversationsProvider), u"c1"_s), c.expectedClient);
    EXPECT_EQ(unreadIn(container.read(teamConversationsProvider), u"c9"_s), 2);
    // Lets the waiting request finish before the fixture is torn down.
    gate->open();
}

INSTANTIATE_TEST_SUITE_P(Lists, ConversationSheetMarkRead,
    testing::Values(MarkReadCase { "InTheTeamList", 3, -1, 7, 0, -1 },
        MarkReadCase { "OnlyInTheClientList", -1, 2, 8, -1, 2 },
        MarkReadCase { "InNoList", -1, -1, 10, -1, -1 }),
    [](const auto &info) { return std::string(info.param.name); });

// While the sheet is open, its conversation is marked as active in the new-message notifier.
// Closing must clear that mark at once, even with the read still unanswered.
TEST_F(ConversationSheetTest, KeepsTheBannerAwayWhileShownAndLetsItGoWhenClosedBeforeTheRead)
{
    const auto gate = std::make_shared<ReplyGate>();
    server.script("POST", u"/api/v1/conversations/c1/mark-read"_s,
        ScriptedReply::json(200, Json { { "message", "Marked as read" } }).heldBy(gate));
    open({ .conversationId = u"c1"_s, .title = u"Rui Costa"_s });
    const auto notifier = container.notifier(newMessageProvider);
    ASSERT_TRUE(waitUntil([&] { return requestsTo(u"/conversations/c1/mark-read"_s) == 1; }));
    EXPECT_EQ(notifier->activeConversationId, u"c1"_s);

    // Deleted directly to close it in the middle of the request. The QPointer turns null, so the
    // fixture's own delete has nothing left to do.
    delete sheet;
    EXPECT_EQ(notifier->activeConversationId, std::nullopt);
    // The answer finds the sheet gone: nothing of it runs, and the read was sent once.
    gate->open();
    // Gives the late answer a chance to be handled, so that a second read or a touch of the
    // deleted sheet would show up here.
    settleAll();
    EXPECT_EQ(requestsTo(u"/conversations/c1/mark-read"_s), 1);
}

TEST_F(ConversationSheetTest, InAPaneTheCloseButtonIsThePanesClose)
{
    int closed = 0;
    // Built by hand because open() passes empty options, and this test needs the embedded mode
    // with its own close callback.
    sheet = new ConversationChatSheet(container,
        { .conversationId = u"c1"_s, .title = u"Rui Costa"_s },
        { .embedded = true, .onClose = [&closed] { ++closed; } }, &host);
    sheet->setVisible(true);
    settleAll();
    QTest::mouseClick(
        sheet->findChild<QAbstractButton *>(u"conversationChatClose"_s), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
}

// The expected subtitle is empty where the label should be hidden or absent.
struct HeaderCase {
    const char *name;
    bool isGroup;
    bool someoneTyping;
    QString subtitle;
};

class ConversationSheetHeader : public ConversationSheetTest,
                                public testing::WithParamInterface<HeaderCase> { };

// Someone typing takes the place of the participant count. The info button and the tap on the
// title belong to groups only, although the one-to-one cases are given the same three
// participants.
TEST_P(ConversationSheetHeader, OffersTheGroupInfoOnlyForAGroup)
{
    const HeaderCase &c = GetParam();
    reply("GET", u"/conversations/c1/typing"_s, 200,
        Json { { "is_typing", c.someoneTyping }, { "user_name", "Rui Costa" } });
    open({ .conversationId = u"c1"_s,
        .title = u"Install crew"_s,
        .createdBy = u"7"_s,
        .isGroup = c.isGroup,
        .participants = kCrew });
    // The typing state is polled, so time has to move by one period before the request can be
    // expected.
    advance(TypingStatusNotifier::kPollPeriod);
    ASSERT_TRUE(waitUntil([&] { return requestsTo(u"/conversations/c1/typing"_s) > 0; }));
    settleAll();
    EXPECT_EQ(subtitle(), c.subtitle);
    EXPECT_EQ(
        sheet->findChild<LabeledIconAction *>(u"conversationGroupInfo"_s) != nullptr, c.isGroup);
    // The title is clicked in each case: for a group this opens the info sheet, for a one-to-one
    // chat nothing may open.
    QTest::mouseClick(sheet->findChild<QLabel *>(u"conversationChatTitle"_s), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(host.findChild<GroupInfoSheet *>() != nullptr, c.isGroup);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConversationSheetHeader,
    testing::Values(HeaderCase { "Group", true, false, u"3 participants"_s },
        HeaderCase { "GroupWhileSomeoneTypes", true, true, u"typing..."_s },
        HeaderCase { "OneToOne", false, false, QString() },
        HeaderCase { "OneToOneWhileSomeoneTypes", false, true, u"typing..."_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Three loaded messages and one that fails to send cover each way a row finds its name and
// picture, and show which row gets a retry.
TEST_F(ConversationSheetTest, RowsNameTheSenderAndOfferRetryOnlyOnAFailedSend)
{
    Json fromRui = messageJson(u"m1"_s);
    fromRui["sender_user"] = { { "id", "12" }, { "name", "Rui Costa" } };
    Json noSender = messageJson(u"m2"_s, u"2026-03-02T09:01:00Z"_s);
    // A sender id other than Rui's or the viewer's. This row is expected to carry the
    // conversation's title as its name.
    noSender["sender_user_id"] = "44";
    const Json mine = messageJson(u"m3"_s, u"2026-03-02T09:02:00Z"_s, true);
    reply("GET", u"/conversations/c1/messages"_s, 200, listOf({ fromRui, noSender, mine }));
    // Makes the send below fail, which is what gives the fourth row its retry.
    reply("POST", u"/conversations/c1/messages"_s, 500, Json { { "message", "down" } });
    const QString oakLogo = u"https://files.oak.test/logos/oak.png"_s;
    open({ .conversationId = u"c1"_s, .title = u"Oak & Co"_s, .avatarUrl = oakLogo });
    ASSERT_TRUE(waitUntil([&] {
        settleAll();
        return sheet->scaffold()->rows().size() == 3;
    }));
    sheet->chatInput()->field()->setText(u"2 boxes of 7 hinges"_s);
    QTest::mouseClick(sheet->chatInput()->sendButton(), Qt::LeftButton);
    // The fourth row can be there before the backend has refused it, so the wait asks for the
    // failed status and not only for four rows.
    ASSERT_TRUE(waitUntil([&] {
        settleAll();
        const auto rows = sheet->scaffold()->rows();
        return rows.size() == 4
            && static_cast<MessageBubble *>(rows.last())->args().message->sendStatus
            == MessageSendStatus::Failed;
    }));

    // The signed-in user has no picture; another sender without one shows the conversation's.
    struct Expected {
        QString name;
        QString avatar;
        bool isMe;
        bool retry;
    };
    // In thread order: Rui, the sender without a name, the viewer's loaded message, and the
    // viewer's failed one. Only the last may be retried.
    const QList<Expected> expected { { u"Rui Costa"_s, oakLogo, false, false },
        { u"Oak & Co"_s, oakLogo, false, false }, { u"Marta Lopes"_s, QString(), true, false },
        { u"Marta Lopes"_s, QString(), true, true } };
    const auto rows = sheet->scaffold()->rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto &args = static_cast<MessageBubble *>(rows.at(i))->args();
        EXPECT_EQ(args.senderName, expected.at(i).name) << i;
        EXPECT_EQ(args.senderAvatarUrl, expected.at(i).avatar) << i;
        EXPECT_EQ(args.isMe, expected.at(i).isMe) << i;
        // The callback itself decides whether a retry is offered, so being set or empty is what is
        // compared.
        EXPECT_EQ(bool(args.onRetry), expected.at(i).retry) << i;
        EXPECT_FALSE(args.onReply) << i;
    }
}

TEST_F(ConversationSheetTest, MentionsOfferOnlyTheGroupsPeople)
{
    // Joao is in the company but not in the group, so he must be missing from the offered people.
    // Added before opening, while the team has not been read yet.
    team.append(member(u"20"_s, u"Joao Reis"_s));
    openCrew();
    // The members stay unset until the team has loaded, hence the wait for a value before it is
    // dereferenced.
    ASSERT_TRUE(waitUntil([&] {
        settleAll();
        return sheet->chatInput()->mentionMembers().has_value();
    }));
    QStringList offered;
    for (const TeamMember &candidate : *sheet->chatInput()->mentionMembers())
        offered.append(candidate.userId);
    EXPECT_EQ(offered, (QStringList { u"7"_s, u"12"_s, u"15"_s }));
}

// What the group info offers follows who made the group.
struct ViewerCase {
    const char *name;
    std::optional<QString> createdBy;
    // With the creator looking at a group of three, 2: one for each person but the creator. Any
    // other viewer gets 0.
    qsizetype removeButtons;
    bool editable;
};

class GroupInfoViewer : public ConversationSheetTest,
                        public testing::WithParamInterface<ViewerCase> { };

// Checks the rights twice: by which controls are there, and by what a click on the name and on the
// photo really does.
TEST_P(GroupInfoViewer, OnlyTheCreatorRemovesRenamesAndChangesThePhoto)
{
    const ViewerCase &c = GetParam();
    openCrew(c.createdBy);
    GroupInfoSheet *info = sheet->showGroupInfoSheet();
    settleAll();
    EXPECT_EQ(
        info->findChildren<ui::IconButton *>(u"groupParticipantRemove"_s).size(), c.removeButtons);
    // Without a known creator there is no row to look for. With one, that row bears the creator
    // label and no remove button, whoever is looking.
    if (c.createdBy) {
        QWidget *creatorRow = info->findChild<QWidget *>(u"groupParticipant_"_s + *c.createdBy);
        ASSERT_NE(creatorRow, nullptr);
        EXPECT_EQ(creatorRow->findChild<ui::IconButton *>(u"groupParticipantRemove"_s), nullptr);
        EXPECT_NE(creatorRow->findChild<QLabel *>(u"groupParticipantCreator"_s), nullptr);
    }
    EXPECT_EQ(info->findChild<QWidget *>(u"groupInfoCameraBadge"_s) != nullptr, c.editable);
    EXPECT_EQ(info->findChild<QWidget *>(u"groupInfoPencil"_s) != nullptr, c.editable);
    // Adding people is open to each viewer, unlike the other changes.
    EXPECT_TRUE(info->findChild<ui::Button *>(u"groupInfoAdd"_s)->isEnabled());

    QTest::mouseClick(info->findChild<QWidget *>(u"groupInfoName"_s), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(host.findChild<TextPromptDialog *>() != nullptr, c.editable);
    // Closed again so that it is not in the way of the click on the photo that follows.
    if (auto *dialog = host.findChild<TextPromptDialog *>())
        dialog->reject();

    QTest::mouseClick(info->findChild<QWidget *>(u"groupInfoPhoto"_s), Qt::LeftButton);
    settleAll();
    // The click must reach the gallery only for the creator. The gallery holds no picture here, so
    // the request ends there.
    EXPECT_EQ(gallery->asked.size(), c.editable ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Viewers, GroupInfoViewer,
    testing::Values(ViewerCase { "Creator", u"7"_s, 2, true },
        ViewerCase { "AnotherMember", u"12"_s, 0, false },
        ViewerCase { "NoCreatorKnown", std::nullopt, 0, false }),
    [](const auto &info) { return std::string(info.param.name); });

// A name of blanks counts as no name: saving it sends nothing, leaves the old name and does not
// leave the info sheet busy.
TEST_F(ConversationSheetTest, ARenameOfOnlySpacesChangesNothing)
{
    openCrew();
    GroupInfoSheet *info = sheet->showGroupInfoSheet();
    info->editGroupName();
    auto *dialog = host.findChild<TextPromptDialog *>();
    ASSERT_NE(dialog, nullptr);
    // The prompt starts from the current name and limits its length in the field itself.
    EXPECT_EQ(dialog->field()->text(), u"Install crew"_s);
    EXPECT_EQ(dialog->field()->lineEdit()->maxLength(), GroupInfoSheet::kMaxNameLength);
    dialog->field()->lineEdit()->setText(u"   "_s);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(requestsTo(u"/conversations/c1/group"_s), 0);
    EXPECT_FALSE(info->isBusy());
    EXPECT_EQ(sheet->displayName(), u"Install crew"_s);
}

// Follows a new photo from the gallery through the upload to the header, and checks that the
// group's name comes through unchanged.
TEST_F(ConversationSheetTest, TheCreatorsNewPhotoIsSentAndShownInTheHeader)
{
    const testsupport::TemporaryDataFolder folder;
    const QString photo = QDir(folder.path()).filePath(u"crew.jpg"_s);
    // A real, small JPEG on disk, because the gallery hands over a path and the upload needs a
    // file behind it.
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(photo, "JPEG"));
    gallery->picture = photo;
    Json changed = groupJson(kCrewIds);
    // The address that comes back differs from the local path, so the header can match it only by
    // taking the backend's answer.
    changed["conversation"]["avatar_url"] = "https://files.oak.test/groups/crew.jpg";
    reply("POST", u"/conversations/c1/group"_s, 200, changed);
    openCrew();
    GroupInfoSheet *info = sheet->showGroupInfoSheet();

    QTest::mouseClick(info->findChild<QWidget *>(u"groupInfoPhoto"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        settleAll();
        return sheet->avatarUrl() == u"https://files.oak.test/groups/crew.jpg"_s;
    }));
    ASSERT_EQ(gallery->asked.size(), 1);
    EXPECT_EQ(gallery->asked.first().first, ImageSource::gallery);
    // The picture is asked for at 512 by 512 at most, with quality 80, so the limits are already
    // set in the request to the gallery.
    EXPECT_EQ(gallery->asked.first().second.maxWidth, 512);
    EXPECT_EQ(gallery->asked.first().second.maxHeight, 512);
    EXPECT_EQ(gallery->asked.first().second.quality, 80);
    const auto posted = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &request) { return request.path.endsWith(u"/group"_s); });
    ASSERT_NE(posted, server.requests().end());
    // One part only: the photo goes alone, without the name being sent along.
    ASSERT_EQ(posted->parts.size(), 1);
    EXPECT_EQ(posted->parts.first().name, u"avatar"_s);
    EXPECT_EQ(sheet->displayName(), u"Install crew"_s);
    EXPECT_FALSE(info->isBusy());
}

// Who may still join: people with a user, not the viewer, not already in the group.
TEST(GroupInfoAddable, OffersOnlyMembersWithAUserOutsideTheGroup)
{
    // Of these five, 7 is the viewer, 12 is in the group passed below and 30 has no user, which
    // leaves 20 and 21.
    const QList<TeamMember> members { member(u"7"_s, u"Marta Lopes"_s),
        member(u"12"_s, u"Rui Costa"_s), member(u"30"_s, QString()),
        member(u"20"_s, u"Joao Reis"_s), member(u"21"_s, u"Ana Vaz"_s) };
    QStringList offered;
    for (const TeamMember &candidate :
        GroupInfoSheet::addableMembers(members, { kCrew.at(1) }, u"7"_s))
        offered.append(candidate.userId);
    EXPECT_EQ(offered, (QStringList { u"20"_s, u"21"_s }));
    // The first three are 7, 12 and 30: two already in the crew and one without a user, so nobody
    // is left.
    EXPECT_TRUE(GroupInfoSheet::addableMembers(members.mid(0, 3), kCrew, u"7"_s).isEmpty());
}

TEST_F(ConversationSheetTest, AddingWhenEveryoneIsInTheGroupSaysSoAndOpensNoPicker)
{
    // The team has one person more than the group, but without a user, so there is still nobody to
    // add.
    team.append(member(u"30"_s, QString()));
    openCrew();
    GroupInfoSheet *info = sheet->showGroupInfoSheet();
    // The team has to be loaded before the click, so that the button acts on the real list and not
    // on one still on its way.
    hold(teamMembersProvider(u"3"_s));
    QTest::mouseClick(info->findChild<ui::Button *>(u"groupInfoAdd"_s), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(snack(info), u"No Team Members"_s);
    EXPECT_EQ(host.findChild<AddParticipantPicker *>(), nullptr);
}

// The answer names one person more than was added here, 33, to show which of the two sheets takes
// over the whole list and which only the addition.
TEST_F(ConversationSheetTest, AfterAnAdditionTheListIsTheServers)
{
    team.append(member(u"20"_s, u"Joao Reis"_s));
    reply("POST", u"/conversations/c1/participants"_s, 200,
        groupJson({ u"7"_s, u"12"_s, u"15"_s, u"20"_s, u"33"_s }));
    openCrew(u"12"_s); // not the creator: adding is everyone's
    GroupInfoSheet *info = sheet->showGroupInfoSheet();
    hold(teamMembersProvider(u"3"_s));
    QTest::mouseClick(info->findChild<ui::Button *>(u"groupInfoAdd"_s), Qt::LeftButton);
    settleAll();
    auto *picker = host.findChild<AddParticipantPicker *>();
    ASSERT_NE(picker, nullptr);
    QWidget *row = picker->findChild<QWidget *>(u"addParticipant_20"_s);
    ASSERT_NE(row, nullptr);
    // Of the four in the team, three are in the group already, so Joao's is the only row. The
    // pattern is anchored at the start and matches one object name per person.
    EXPECT_EQ(picker->findChildren<QWidget *>(QRegularExpression(u"^addParticipant_"_s)).size(), 1);
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        settleAll();
        // Five is reached only once the backend's list has replaced the one shown, since adding
        // Joao alone would make four.
        return info->participants().size() == 5;
    }));
    QStringList ids;
    for (const ConversationUser &user : info->participants())
        ids.append(user.id);
    EXPECT_EQ(ids, (QStringList { u"7"_s, u"12"_s, u"15"_s, u"20"_s, u"33"_s }));
    // The sheet behind grows only by the person who was added: 3 + 1 = 4, without 33. The name
    // "Member 20" shows that this person is taken from the answer and not from the team, where he
    // is Joao Reis.
    EXPECT_EQ(sheet->participants().size(), 4);
    EXPECT_EQ(sheet->participants().last().name, u"Member 20"_s);
    EXPECT_EQ(subtitle(), u"4 participants"_s);
    EXPECT_EQ(snack(info), u"Participant added"_s);
    EXPECT_FALSE(info->isBusy());
    const auto posted = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &request) { return request.path.endsWith(u"/participants"_s); });
    ASSERT_NE(posted, server.requests().end());
    // Dumping a JSON string keeps its quotes, so they are removed before the id is compared.
    EXPECT_EQ(QString::fromStdString(Json::parse(posted->body.toStdString())["user_id"].dump())
                  .remove(u'"'),
        u"20"_s);
}

// A removal the backend refuses leaves the people as they were and says why.
struct RemoveCase {
    const char *name;
    int status;
    // The same count is expected in the info sheet and in the sheet behind it.
    qsizetype participantsAfter;
    QString snack;
};

class GroupInfoRemove : public ConversationSheetTest,
                        public testing::WithParamInterface<RemoveCase> { };

// Goes through the removal twice, first declined and then confirmed, so that the request can be
// tied to the confirmation.
TEST_P(GroupInfoRemove, RemovesAfterTheConfirmationOnlyWhatTheBackendRemoved)
{
    const RemoveCase &c = GetParam();
    // On success the answer lists the two who remain. Otherwise it carries a message, which the
    // snack bar is expected to show as it is.
    server.script("DELETE", u"/api/v1/conversations/c1/participants/15"_s,
        c.status == 200 ? ScriptedReply::json(200, groupJson({ u"7"_s, u"12"_s }))
                        : ScriptedReply::json(c.status,
                            Json { { "message", "Only the group's creator may change this." } }));
    openCrew();
    GroupInfoSheet *info = sheet->showGroupInfoSheet();
    QWidget *row = info->findChild<QWidget *>(u"groupParticipant_15"_s);
    ASSERT_NE(row, nullptr);

    QTest::mouseClick(
        row->findChild<ui::IconButton *>(u"groupParticipantRemove"_s), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(answerConfirmation(false));
    settleAll();
    // Declining must not reach the backend at all. The row is still there, so it can be clicked a
    // second time.
    EXPECT_EQ(requestsTo(u"/conversations/c1/participants/15"_s), 0);

    QTest::mouseClick(
        row->findChild<ui::IconButton *>(u"groupParticipantRemove"_s), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(answerConfirmation(true));
    // A snack bar appears for both outcomes, which makes it the one sign to wait for before the
    // people are counted.
    ASSERT_TRUE(waitUntil([&] {
        settleAll();
        return !snack(info).isEmpty();
    }));
    EXPECT_EQ(snack(info), c.snack);
    EXPECT_EQ(info->participants().size(), c.participantsAfter);
    EXPECT_EQ(sheet->participants().size(), c.participantsAfter);
    EXPECT_FALSE(info->isBusy());
}

// Removed: 3 - 1 = 2 people and the app's own text. Refused with 403: still 3, and the text is the
// backend's.
INSTANTIATE_TEST_SUITE_P(Answers, GroupInfoRemove,
    testing::Values(RemoveCase { "Removed", 200, 2, u"Participant removed"_s },
        RemoveCase { "Refused", 403, 3, u"Only the group's creator may change this."_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace chatstatetest
