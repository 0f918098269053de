/*
 * Drives the team and client chat sheets of a project against a scripted server and checks their
 * headers, rows, visitor details, read marks, sending and error handling. Tests script the message
 * threads first, then open a sheet in the fixture's window, which waits until loading has ended.
 * From there they read the named parts and the arguments of the message bubbles, or look through
 * the requests the server recorded. One sheet opened this way is alive at a time, because opening
 * another deletes the one before. Links go to a launcher that merely records them.
 */
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/client_sheet/client_chat_sheet.h"
#include "presentation/common/chat/client_sheet/deleted_project_composer.h"
#include "presentation/common/chat/input/chat_image_picker_provider.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/input/reply_banner.h"
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"
#include "presentation/common/chat/project_sheet/visitor_info_sheet.h"
#include "presentation/common/chat/project_sheet/widget_chat_visitor_strip.h"
#include "presentation/common/chat/sheet/chat_header_parts.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"

#include "core/providers/platform_providers.h"
#include "data/models/projects/project.h"

#include "chat_state_fixture.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace chatstatetest {

using testsupport::waitUntil;

/// A message of the Moreno kitchen's chats as the backend lists it.
Json sheetMessage(const char *id, Json sender, const char *content, bool mine = false)
{
    Json message { { "id", id }, { "conversation_id", "project_p1" }, { "content", content },
        { "is_mine", mine }, { "is_read", true }, { "created_at", "2026-03-02T09:00:00Z" } };
    // The sender's fields are laid over the message's own top level. sheetUser("12", "Bruno Lima")
    // adds sender_user_id and sender_user, while an empty object adds nothing and leaves a message
    // without a sender.
    for (auto &[key, value] : sender.items())
        message[key] = value;
    return message;
}

Json sheetUser(const char *id, const char *name)
{
    return Json { { "sender_user_id", id }, { "sender_user", { { "id", id }, { "name", name } } } };
}

Json sheetVisitor()
{
    // A visitor is a client sender: the user id is present but null, and the name sits under
    // sender_client instead of sender_user.
    return Json { { "sender_user_id", nullptr }, { "sender_client_id", "visitor-4" },
        { "sender_client", { { "id", "visitor-4" }, { "name", "Lee" } } } };
}

// The picture chooser answers one file the test made.
class SheetPicture final : public ImagePickingFacility {
public:
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        // path is read when the sheet asks, so a test must set it before it calls pickImage.
        co_return std::optional(path);
    }
    QString path;
};

// The full request, with project, code, stage and client all filled in. Tests copy it and change
// or clear single fields to see what disappears from the sheet.
const ProjectChatRequest kMorenoChat { .projectId = u"p1"_s,
    .projectName = u"Moreno kitchen"_s,
    .projectCode = u"PRJ-0042"_s,
    .projectStage = u"production"_s,
    .clientId = u"c9"_s,
    .clientName = u"Ash Moreno"_s };

class ProjectChatSheetsTest : public ChatStateTest {
protected:
    ProjectChatSheetsTest()
    {
        // The registry is given the address of the fixture's launcher, and the container a pointer
        // to the fixture's registry, so both have to be in place before a sheet is opened.
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        container.overrideWithValue(
            chatImagePickerProvider, std::shared_ptr<ImagePickingFacility>(picker));
        // The starting point the read tests count from: 10 unread messages overall.
        reply("GET", u"/messages/unread-count"_s, 200, Json { { "count", 10 } });
        reply("GET", u"/companies/3/team"_s, 200, listOf(Json::array()));
        reply("GET", u"/projects/p1/messages/unread-count"_s, 200,
            Json { { "client", 0 }, { "team", 0 }, { "total", 0 } });
        // The window owns this layout, and open() adds its sheets to it.
        new QVBoxLayout(&window);
        window.resize(1000, 700);
        window.show();
    }

    // Runs before the members are destroyed, so the sheet goes while the window, launcher and
    // registry still exist. With no sheet open the pointer is null and nothing happens.
    ~ProjectChatSheetsTest() override { delete shown; }

    // Replies to one path are given in the order scripted: each test scripts its threads first.
    void emptyThreads(const QString &project = u"p1"_s)
    {
        thread(true, Json::array(), project);
        thread(false, Json::array(), project);
    }

    void thread(bool team, const Json &messages, const QString &project = u"p1"_s)
    {
        // The query is part of the scripted address and is what tells the two chats of a project
        // apart: is_internal=1 is the team's thread, 0 the client's.
        server.script("GET",
            u"/api/v1/projects/"_s + project + u"/messages?is_internal="_s
                + (team ? u"1"_s : u"0"_s),
            testsupport::ScriptedReply::json(200, listOf(messages)));
    }

    template <typename Sheet, typename Request>
    Sheet *open(const Request &request, ChatSheetHost host = {})
    {
        // Ends the previous sheet first, so pointers taken from an earlier open() or from its
        // parts are dead after this line.
        delete shown;
        auto *sheet = new Sheet(container, request, std::move(host), &window);
        shown = sheet;
        window.layout()->addWidget(sheet);
        // Qualified because ProjectChatSheet has a show of its own, taking a container, a parent
        // and a request, which hides the one from QWidget.
        sheet->QWidget::show();
        // Any state but the loader ends the wait, an error included, so tests that need the list
        // check for it themselves. EXPECT is used because ASSERT cannot leave a function that
        // returns a value.
        EXPECT_TRUE(waitUntil([sheet] { return sheet->scaffold()->shownState() != u"loader"_s; }));
        return sheet;
    }

    ProjectChatSheet *openProject(const ProjectChatRequest &request = kMorenoChat)
    {
        return open<ProjectChatSheet>(request);
    }

    static QList<MessageBubble *> bubbles(const ProjectThreadSheet *sheet)
    {
        QList<MessageBubble *> rows;
        // A row that is not a message bubble is kept as a null entry, so the size is the number of
        // all rows and a foreign row cannot slip by in a count.
        for (QWidget *row : sheet->scaffold()->rows())
            rows.append(qobject_cast<MessageBubble *>(row));
        return rows;
    }

    template <typename T = QWidget> T *part(const QWidget *in, const char *name) const
    {
        // Searches all descendants by object name and gives null when there is none of that type;
        // tests rely on the null to show that a part is absent.
        return in->findChild<T *>(QString::fromLatin1(name));
    }

    [[nodiscard]] QList<testsupport::RecordedRequest> requests(
        const QByteArray &method, const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            // Matches keep the order in which the server got them, so first() is the earliest and
            // last() the newest.
            if (request.method == method && request.path == u"/api/v1"_s + path)
                found.append(request);
        }
        return found;
    }

    QWidget window;
    QPointer<QWidget> shown;
    QList<QUrl> opened;
    // Answers true as if the link had been opened, but only notes it, so that no test starts a
    // browser or mail program.
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
    plugins::Registry registry;
    std::shared_ptr<SheetPicture> picker = std::make_shared<SheetPicture>();
};

AuthCompany companyAs(const char *role)
{
    AuthCompany company;
    // The same id as in the scripted /companies/3/team reply.
    company.id = u"3"_s;
    company.userRole = QString::fromLatin1(role);
    return company;
}

// The header names what the project carries, and only offers what it may do.
TEST_F(ProjectChatSheetsTest, TheHeaderShowsWhatTheProjectCarries)
{
    container.overrideWithValue(signedInCompanyProvider, std::optional(companyAs("owner")));
    emptyThreads();
    // The cases are filled by position, so the order of these fields matters. Fields left out of a
    // case take the defaults here: both view actions present, a code that can be tapped, and
    // nothing else.
    struct Case {
        const char *name;
        std::function<void(ProjectChatRequest &)> edit;
        bool viewProject = true;
        bool viewClient = true;
        std::optional<bool> codeTaps = true; // none: no code badge
        std::optional<QString> stagePill;
        // When empty, the icon is not looked at for that case.
        QString stageIcon;
        bool separator = false;
        bool fallback = false;
        bool overdue = false;
        bool readOnly = false;
    };
    // The separator needs a client name and a stage pill on its two sides: without the client, or
    // with the unmatched stage "Production", it is gone. The fallback words need both to be
    // missing. The last case clears only the client's name, so the view client action, which goes
    // by clientId, stays.
    const QList<Case> cases {
        { "a known stage, its word", [](ProjectChatRequest &) {}, true, true, true, u"Production"_s,
            projectStageIcon(ProjectStage::Production), true },
        { "deleted: no view project, an inert code, the read-only bar",
            [](ProjectChatRequest &r) { r.isProjectDeleted = true; }, false, true, false,
            u"Production"_s, {}, true, false, false, true },
        { "no code", [](ProjectChatRequest &r) { r.projectCode.reset(); }, true, true, std::nullopt,
            u"Production"_s, {}, true },
        { "no client: no view client",
            [](ProjectChatRequest &r) {
                r.clientId.reset();
                r.clientName.reset();
            },
            true, false, true, u"Production"_s },
        { "a stage no value names, no label: no pill, the forum icon",
            [](ProjectChatRequest &r) { r.projectStage = u"Production"_s; }, true, true, true,
            std::nullopt, u"forum"_s },
        { "the project's own label wins",
            [](ProjectChatRequest &r) {
                r.projectStage = u"measuring"_s;
                r.projectStageLabel = u"Site measure"_s;
            },
            true, true, true, u"Site measure"_s, u"forum"_s, true },
        { "neither stage nor client: the team chat words, overdue",
            [](ProjectChatRequest &r) {
                r.projectStage.reset();
                r.clientName.reset();
                r.isOverdue = true;
            },
            true, true, true, std::nullopt, {}, false, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectChatRequest request = kMorenoChat;
        c.edit(request);
        ProjectChatSheet *sheet = openProject(request);
        EXPECT_EQ(part(sheet, "chatViewProject") != nullptr, c.viewProject);
        EXPECT_EQ(part(sheet, "chatViewClient") != nullptr, c.viewClient);
        auto *code = part<ChatPill>(sheet, "projectChatCode");
        // Folds three outcomes into one value: no badge is nullopt, an inert badge false, a
        // tappable one true.
        EXPECT_EQ(code ? std::optional(code->tappable()) : std::nullopt, c.codeTaps);
        auto *pill = part<ChatPill>(sheet, "projectChatStage");
        EXPECT_EQ(pill ? std::optional(pill->text()) : std::nullopt, c.stagePill);
        if (!c.stageIcon.isEmpty())
            EXPECT_EQ(
                part(sheet, "projectChatStageIcon")->property("iconName").toString(), c.stageIcon);
        EXPECT_EQ(part(sheet, "projectChatSeparator") != nullptr, c.separator);
        EXPECT_EQ(part(sheet, "projectChatFallback") != nullptr, c.fallback);
        EXPECT_EQ(part(sheet, "projectChatOverdue") != nullptr, c.overdue);
        EXPECT_EQ(
            part<DeletedProjectComposer>(sheet, "deletedProjectComposer") != nullptr, c.readOnly);
        // A deleted project has no input at all; the read-only bar stands there instead.
        EXPECT_EQ(sheet->input() == nullptr, c.readOnly);
        // Compares the whole name, not the text on display, which may be shortened to fit.
        EXPECT_EQ(part<ChatElidedText>(sheet, "projectChatTitle")->fullText(), u"Moreno kitchen"_s);
    }
}

// A member for whom the clients are locked is offered no way to the client's page.
TEST_F(ProjectChatSheetsTest, TheClientIsOfferedOnlyToWhoMaySeeClients)
{
    // Only the role differs from the owner's test: the request still carries a client id, so the
    // missing action is due to the role alone.
    container.overrideWithValue(signedInCompanyProvider, std::optional(companyAs("fabricator")));
    emptyThreads();
    ProjectChatSheet *sheet = openProject(kMorenoChat);
    EXPECT_NE(part(sheet, "chatViewProject"), nullptr);
    EXPECT_EQ(part(sheet, "chatViewClient"), nullptr);
}

// Nothing mails the client what is written here: the sheet tells the writer that the messages
// wait in the client's portal; a deleted project's chat takes no more messages and says nothing.
TEST_F(ProjectChatSheetsTest, TheClientChatSaysItsMessagesWaitInTheClientsPortal)
{
    emptyThreads();
    for (const bool deleted : { false, true }) {
        SCOPED_TRACE(deleted);
        auto *sheet = open<ClientChatSheet>(ClientChatRequest { .clientId = u"c9"_s,
            .isProjectDeleted = deleted,
            .projectId = u"p1"_s,
            .title = u"Moreno kitchen"_s });
        QWidget *notice = part(sheet, "clientChatPortalNotice");
        EXPECT_EQ(notice != nullptr, !deleted);
        // The deleted chat has no notice, and so no labels to go through.
        if (!notice)
            continue;
        const auto labels = notice->findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
            return label->text() == u"Your messages wait for the client in their client portal."_s;
        }));
    }
}

// A change of theme makes the rows again, of the thread the sheet shows.
TEST_F(ProjectChatSheetsTest, AThemeChangeShowsTheSameThread)
{
    thread(
        true, Json::array({ sheetMessage("m1", sheetUser("12", "Bruno Lima"), "Quartz, 3 cm") }));
    thread(false, Json::array());
    ProjectChatSheet *sheet = openProject();
    ASSERT_TRUE(waitUntil([sheet] { return sheet->scaffold()->shownState() == u"list"_s; }));
    // The checks follow without a wait, so the rows have to be back by the time this call returns.
    // One bubble means the message was neither lost nor doubled.
    ui::applyTheme(ui::Theme::dark());
    EXPECT_EQ(sheet->scaffold()->shownState(), u"list"_s);
    EXPECT_EQ(bubbles(sheet).size(), 1);
    // The theme is shared by the whole process, so it is put back for the tests that follow. The
    // checks above use EXPECT, so a failure there does not skip this line.
    ui::applyTheme(ui::Theme::light());
}

TEST_F(ProjectChatSheetsTest, AHostsHeaderStandsInPlaceOfTheSheetsOwn)
{
    emptyThreads();
    std::function<void()> toggle;
    // The host is passed by copy to both sheets. Each time the builder runs it replaces toggle
    // with the search switch of the sheet being built, which is the one called below.
    const ChatSheetHost host { .embedded = true,
        .headerBuilder = [&toggle](QWidget *, std::function<void()> toggleSearch) {
            toggle = std::move(toggleSearch);
            auto *tabs = new QLabel(u"Team | Client"_s);
            tabs->setObjectName(u"panelTabs"_s);
            return tabs;
        } };
    for (const bool client : { false, true }) {
        SCOPED_TRACE(client ? "client chat" : "team chat");
        // The two branches yield different sheet classes, so one is cast to the shared base to
        // give the conditional a single type.
        ProjectThreadSheet *sheet = client
            ? static_cast<ProjectThreadSheet *>(
                open<ClientChatSheet>(ClientChatRequest { .clientId = u"c9"_s,
                                          .projectCode = u"PRJ-0042"_s,
                                          .projectId = u"p1"_s,
                                          .title = u"Moreno kitchen"_s },
                    host))
            : open<ProjectChatSheet>(kMorenoChat, host);
        EXPECT_NE(part(sheet, "panelTabs"), nullptr);
        // Names from both kinds of sheet are tried on each, so neither the sheet's own header nor
        // its view and close buttons may remain beside the host's.
        for (const char *own : { "projectChatHeader", "clientChatHeader", "clientChatLabel",
                 "chatViewProject", "chatViewClient", "chatHeaderClose" })
            EXPECT_EQ(part(sheet, own), nullptr) << own;
        ASSERT_TRUE(toggle);
        toggle();
        EXPECT_TRUE(sheet->scaffold()->isSearching());
    }
}

TEST_F(ProjectChatSheetsTest, SomeoneTypingTakesThePlaceOfTheDetailsLine)
{
    emptyThreads();
    // The server says from the start that Bruno is typing, yet the line stays hidden after
    // opening. It appears only when the clock has moved on by one poll period.
    reply("GET", u"/projects/p1/typing"_s, 200,
        Json { { "is_typing", true }, { "typing_users", { { { "name", "Bruno" } } } } });
    ProjectChatSheet *project = openProject();
    QWidget *details = part(project, "projectChatDetails");
    EXPECT_TRUE(details->isVisible());
    EXPECT_FALSE(part(project, "projectChatTyping")->isVisible());
    advance(TypingStatusNotifier::kPollPeriod);
    ASSERT_TRUE(waitUntil([&] { return part(project, "projectChatTyping")->isVisible(); }));
    // Checked at once after the typing line shows, so the two have to trade places in the same
    // step.
    EXPECT_FALSE(details->isVisible());
}

// Whose message a row is and who sent it, the same in both of a project's chats.
TEST_F(ProjectChatSheetsTest, RowsTellWhoWroteEachMessage)
{
    // Two ways lead to a message being one's own. The first is flagged is_mine although its sender
    // is user 99; the second lacks the flag but comes from user 7. The last has no sender at all
    // and reads "Unknown".
    const Json messages = Json::array({
        sheetMessage("1", sheetUser("99", "Marta on her phone"), "Hinges ordered", true),
        sheetMessage("2", sheetUser("7", "Marta Lopes"), "2 boxes of 7"),
        sheetMessage("3", sheetUser("12", "Bruno Lima"), "Thanks"),
        sheetMessage("4", sheetVisitor(), "Is Tuesday fine?"),
        sheetMessage("5",
            Json { { "sender_company_id", "8" },
                { "sender", { { "id", "8" }, { "name", "Elm Cabinets" } } } },
            "Fronts shipped"),
        sheetMessage("6", Json::object(), "A line from nobody"),
    });
    thread(true, messages);
    thread(false, messages);
    struct Row {
        bool mine;
        QString sender;
        bool namesSender;
    };
    // Own messages carry no name. Bruno's and Lee's do, as each starts a new run. Elm Cabinets and
    // the unknown sender follow a row that has no sender user either, so they are taken as part of
    // Lee's run and stay unnamed.
    const QList<Row> expected { { true, u"Marta on her phone"_s, false },
        { true, u"Marta Lopes"_s, false }, { false, u"Bruno Lima"_s, true },
        { false, u"Lee"_s, true }, { false, u"Elm Cabinets"_s, false },
        { false, u"Unknown"_s, false } };
    for (const bool client : { false, true }) {
        SCOPED_TRACE(client ? "client chat" : "team chat");
        ProjectThreadSheet *sheet = client
            ? static_cast<ProjectThreadSheet *>(open<ClientChatSheet>(
                ClientChatRequest { .projectId = u"p1"_s, .title = u"Moreno kitchen"_s }))
            : openProject();
        const QList<MessageBubble *> rows = bubbles(sheet);
        // Stops the test on a mismatch, since the loop reads both lists by the same index.
        ASSERT_EQ(rows.size(), expected.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const MessageBubble::Args &args = rows.at(i)->args();
            EXPECT_EQ(args.isMe, expected.at(i).mine);
            EXPECT_EQ(args.senderName, expected.at(i).sender);
            // Client and company senders have no sender user: they run on as one.
            EXPECT_EQ(args.showSenderName, expected.at(i).namesSender);
            EXPECT_FALSE(args.onRetry);
            EXPECT_TRUE(args.onReply);
            EXPECT_EQ(args.badge, nullptr);
        }
    }
}

TEST_F(ProjectChatSheetsTest, TheVisitorsFirstMessageIsMarkedAndASearchMovesTheMark)
{
    thread(true,
        Json::array({ sheetMessage("1", sheetVisitor(), "Do you fit quartz tops?"),
            sheetMessage("2", sheetUser("7", "Marta Lopes"), "Yes, 3 cm slabs"),
            sheetMessage("3", sheetVisitor(), "And the sink cut-out?") }));
    ProjectChatRequest website = kMorenoChat;
    website.conversationSource = ConversationSource::WidgetChat;
    website.visitorMetadata = OpaqueJson(Json { { "locale", "en-gb" } });
    ProjectChatSheet *sheet = openProject(website);
    // Captures sheet by reference, so after sheet is assigned again below, the same helper reads
    // the rows of the new one.
    const auto marked = [&] {
        QList<bool> badges;
        for (MessageBubble *row : bubbles(sheet))
            badges.append(row->args().badge != nullptr);
        return badges;
    };
    EXPECT_EQ(marked(), (QList<bool> { true, false, false }));
    EXPECT_NE(part(sheet, "projectChatVisitorInfo"), nullptr);
    EXPECT_TRUE(part(sheet, "visitorStrip")->isVisibleTo(sheet));
    // The mark goes to the first visitor message among the rows shown, not in the whole thread.
    // "slabs" leaves only Marta's message, so there is no mark; "sink" leaves the visitor's second
    // message, which now gets it.
    sheet->scaffold()->toggleSearch();
    sheet->scaffold()->searchField()->lineEdit()->setText(u"slabs"_s);
    EXPECT_EQ(marked(), (QList<bool> { false })); // the user's own
    sheet->scaffold()->searchField()->lineEdit()->setText(u"sink"_s);
    EXPECT_EQ(marked(), (QList<bool> { true }));

    // Another source keeps none of the website's parts, whatever metadata it carries.
    website.conversationSource = ConversationSource::App;
    sheet = openProject(website);
    EXPECT_EQ(marked(), (QList<bool> { false, false, false }));
    EXPECT_EQ(part(sheet, "projectChatVisitorInfo"), nullptr);
    EXPECT_EQ(part(sheet, "visitorStrip"), nullptr);
}

// The strip's chips, and what a tap on each hands to the system.
TEST_F(ProjectChatSheetsTest, TheVisitorStripOpensOnlyWebPagesAndWholeContacts)
{
    // Page is the address as the visitor's browser gave it, chip the text shown for it, and opens
    // the link a tap hands over. No value means no chip, or a tap that opens nothing.
    struct Case {
        const char *page;
        std::optional<QString> chip;
        std::optional<QString> opens;
    };
    // The chip shows host and path only: scheme, port, query, fragment and a lone slash are
    // dropped, while the opened link keeps them. An ftp page gets a chip that leads nowhere, an
    // address without a host gets none, and one that cannot be parsed is shown as it came.
    const QList<Case> cases {
        { "https://oak.example/kitchens/quartz?utm=ad#top", u"oak.example/kitchens/quartz"_s,
            u"https://oak.example/kitchens/quartz?utm=ad#top"_s },
        { "https://oak.example/", u"oak.example"_s, u"https://oak.example/"_s },
        { "HTTP://Oak.Example:8080/b", u"oak.example/b"_s, u"http://oak.example:8080/b"_s },
        { "ftp://files.oak.example/plan.pdf", u"files.oak.example/plan.pdf"_s, std::nullopt },
        { "javascript:alert(document.cookie)", std::nullopt, std::nullopt },
        { "file:///etc/passwd", std::nullopt, std::nullopt },
        { "mailto:owner@oak.example", std::nullopt, std::nullopt },
        { "http://exa mple.com/<script>", u"http://exa mple.com/<script>"_s, std::nullopt },
        { "", std::nullopt, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        opened.clear();
        WidgetChatVisitorStrip strip(std::nullopt, std::nullopt,
            OpaqueJson(Json { { "page_url", c.page }, { "referrer", "https://search.example" } }),
            [this](const QUrl &link) {
                if (launcher.canLaunch(link))
                    launcher.launch(link);
            });
        auto *chip = part<ChatPill>(&strip, "visitorPageChip");
        EXPECT_EQ(chip ? std::optional(chip->text()) : std::nullopt, c.chip);
        // The referrer keeps the band, but is never a chip.
        EXPECT_EQ(strip.findChildren<ChatPill *>().size(), c.chip ? 1 : 0);
        // A strip with something to tell keeps its height even when the page gives no chip.
        EXPECT_GT(strip.maximumHeight(), 0);
        if (!chip)
            continue;
        strip.show();
        QTest::mouseClick(chip, Qt::LeftButton);
        // With nothing recorded there is no first link to read, so that outcome is turned into
        // nullopt and compared with the case.
        EXPECT_EQ(
            opened.isEmpty() ? std::nullopt : std::optional(opened.first().toString()), c.opens);
    }

    const struct {
        const char *email;
        const char *phone;
        QString mail;
        QString call;
    } contacts[] = {
        { "lee@visitor.test", "+1 555 0100", u"mailto:lee@visitor.test"_s,
            u"tel:+1%20555%200100"_s },
        { "lee@visitor.test?cc=boss@rival.test&body=hi", "555&0100?x",
            u"mailto:lee@visitor.test%3Fcc%3Dboss@rival.test%26body%3Dhi"_s,
            u"tel:555%260100%3Fx"_s },
    };
    for (const auto &c : contacts) {
        SCOPED_TRACE(c.email);
        opened.clear();
        WidgetChatVisitorStrip strip(QString::fromLatin1(c.email), QString::fromLatin1(c.phone),
            OpaqueJson(Json { { "locale", "pt-br" } }), [this](const QUrl &link) {
                if (launcher.canLaunch(link))
                    launcher.launch(link);
            });
        strip.show();
        QTest::mouseClick(part(&strip, "visitorEmailChip"), Qt::LeftButton);
        QTest::mouseClick(part(&strip, "visitorPhoneChip"), Qt::LeftButton);
        ASSERT_EQ(opened.size(), 2);
        // The fully encoded form is compared because the default text of a QUrl can show escapes
        // decoded, which would hide a missing one.
        EXPECT_EQ(opened.at(0).toString(QUrl::FullyEncoded), c.mail);
        EXPECT_TRUE(opened.at(0).query().isEmpty());
        EXPECT_EQ(opened.at(1).toString(QUrl::FullyEncoded), c.call);
        EXPECT_EQ(part<ChatPill>(&strip, "visitorLocaleChip")->text(), u"PT-BR"_s);
        // The locale is for reading only: after the mail and the call the count of links stays at
        // 2.
        QTest::mouseClick(part(&strip, "visitorLocaleChip"), Qt::LeftButton);
        EXPECT_EQ(opened.size(), 2);
    }

    // An empty e-mail address, no phone, an empty page and an IP address, which the strip does not
    // show, leave it nothing to display, so it collapses to height 0. The callback can be empty as
    // there is no chip to tap.
    WidgetChatVisitorStrip nothing(QString(), std::nullopt,
        OpaqueJson(Json { { "page_url", "" }, { "ip", "203.0.113.9" } }), {});
    EXPECT_EQ(nothing.maximumHeight(), 0);
}

TEST_F(ProjectChatSheetsTest, TheVisitorInformationShowsEachValueAsSelectableText)
{
    struct Case {
        const char *name;
        std::optional<OpaqueJson> metadata;
        bool saysEmpty;
        QStringList rows;
    };
    // The empty note depends on whether there is any metadata, not on whether a row results: keys
    // with blank or null values give neither note nor rows. The visitor_name key is left out, and
    // the locale stays "en-GB" here, whereas the strip writes it in capitals.
    const QList<Case> cases {
        { "none", std::nullopt, true, {} },
        { "an empty map", OpaqueJson(Json::object()), true, {} },
        { "only empty values",
            OpaqueJson(Json { { "page_url", "" }, { "referrer", nullptr }, { "locale", "" } }),
            false, {} },
        { "everything",
            OpaqueJson(Json { { "page_url", "https://oak.example/kitchens" },
                { "referrer", "https://search.example/?q=quartz" }, { "ip", "203.0.113.9" },
                { "locale", "en-GB" }, { "user_agent", "Firefox/121.0" },
                { "visitor_name", "Lee" } }),
            false,
            { u"https://oak.example/kitchens"_s, u"https://search.example/?q=quartz"_s,
                u"203.0.113.9"_s, u"en-GB"_s, u"Firefox/121.0"_s } },
        { "a number written out", OpaqueJson(Json { { "ip", 42 } }), false, { u"42"_s } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VisitorInfoSheet sheet(c.metadata, AppLocalizations(QLocale(QLocale::English)));
        EXPECT_EQ(part(&sheet, "visitorInfoEmpty") != nullptr, c.saysEmpty);
        QStringList values;
        for (auto *value : sheet.findChildren<QLabel *>(u"visitorInfoValue"_s)) {
            values.append(value->text());
            // Values come from outside, so they are shown as plain text: markup in one would
            // appear as typed. They can also be selected for copying.
            EXPECT_TRUE(value->textInteractionFlags() & Qt::TextSelectableByMouse);
            EXPECT_EQ(value->textFormat(), Qt::PlainText);
        }
        EXPECT_EQ(values, c.rows);
    }
}

// Opening a chat lowers the overall count by the project's client conversation at once; only
// the client chat zeroes that conversation. With the read refused, the lowered count stays.
TEST_F(ProjectChatSheetsTest, OpeningLowersTheCountAtOnceAndMarksTheChatRead)
{
    struct Case {
        const char *name;
        bool client;
        QString project;
        qint64 count;
        qint64 listedUnread;
    };
    // The overall count starts at 10 and the listed conversation of p1 holds 3 unread, so opening
    // either chat of p1 gives 10 - 3 = 7. Project p7 has no listed conversation, so nothing is
    // taken off and 10 stays.
    const QList<Case> cases {
        { "team chat", false, u"p1"_s, 7, 3 },
        { "client chat", true, u"p1"_s, 7, 0 },
        { "team chat of a project not listed", false, u"p7"_s, 10, 3 },
        { "client chat of a project not listed", true, u"p7"_s, 10, 3 },
    };
    Json listed = conversationJson(u"project_p1"_s, "project", messageJson(u"m1"_s), 3);
    // This id ties the conversation to p1; p7 is left without one on purpose.
    listed["project_id"] = "p1";
    reply("GET", u"/conversations"_s, 200, listOf(Json::array({ listed })));
    for (const QString project : { u"p1"_s, u"p7"_s }) {
        emptyThreads(project);
        reply("POST", u"/projects/"_s + project + u"/messages/mark-read"_s, 500,
            Json { { "message", "down" } });
    }
    // Held for the whole loop, so both providers keep a listener while sheets come and go.
    auto keptList = container.listen(clientConversationsProvider, [](auto &, auto &) {});
    auto keptCount = container.listen(unreadCountProvider, [](auto &, auto &) {});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old sheet goes before the counts are fetched anew, so it plays no part in the next
        // case.
        delete shown;
        container.invalidate(unreadCountProvider);
        container.invalidate(clientConversationsProvider);
        // The case before has lowered the values, so each one starts only when 3 and 10 are back.
        // The tests for loading and for a value come first, because first() must not be called on
        // an empty list.
        ASSERT_TRUE(waitUntil([&] {
            const auto list = container.read(clientConversationsProvider);
            return !list.isLoading() && list.hasValue() && list.valueOr({}).first().unreadCount == 3
                && container.read(unreadCountProvider).valueOr(0) == 10;
        }));
        // Two cases use the same project and path, so without this the request of an earlier case
        // could be taken for the current one.
        server.clearRequests();
        const QString markRead = u"/projects/"_s + c.project + u"/messages/mark-read"_s;
        if (c.client)
            open<ClientChatSheet>(
                ClientChatRequest { .projectId = c.project, .title = u"Moreno"_s });
        else {
            ProjectChatRequest request = kMorenoChat;
            request.projectId = c.project;
            openProject(request);
        }
        ASSERT_TRUE(waitUntil([&] { return !requests("POST", markRead).isEmpty(); }));
        const Json body = Json::parse(requests("POST", markRead).first().body.toStdString());
        EXPECT_EQ(body["is_internal"], !c.client);
        // Read straight after the request went out, without waiting for a new value: the count was
        // lowered ahead of any answer.
        EXPECT_EQ(container.read(unreadCountProvider).valueOr(-1), c.count);
        EXPECT_EQ(container.read(clientConversationsProvider).valueOr({}).first().unreadCount,
            c.listedUnread);
    }
}

TEST_F(ProjectChatSheetsTest, AReadMarkReadsTheCountsAgain)
{
    emptyThreads();
    reply("POST", u"/projects/p1/messages/mark-read"_s, 200, Json::object());
    auto kept = container.listen(unreadCountProvider, [](auto &, auto &) {});
    // The 10 has to be read before the reply of 4 is scripted, or the later 4 would not prove a
    // second read.
    ASSERT_TRUE(waitUntil([&] { return container.read(unreadCountProvider).valueOr(-1) == 10; }));
    reply("GET", u"/messages/unread-count"_s, 200, Json { { "count", 4 } });
    openProject();
    EXPECT_TRUE(waitUntil([&] { return container.read(unreadCountProvider).valueOr(-1) == 4; }));
    EXPECT_EQ(requests("POST", u"/projects/p1/messages/mark-read"_s).size(), 1);
}

// A picture sent while answering leaves the answer open; the text after it carries it.
TEST_F(ProjectChatSheetsTest, APictureSentWhileReplyingKeepsTheReplyForTheText)
{
    thread(false,
        Json::array({ sheetMessage("41", sheetUser("12", "Bruno Lima"), "Hinges arrived?") }));
    const QTemporaryDir folder;
    picker->path = QDir(folder.path()).filePath(u"hinges.jpg"_s);
    QImage photo(16, 12, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    // The picker only hands over a path, so a real picture has to lie there for the sheet to send.
    ASSERT_TRUE(photo.save(picker->path, "JPEG"));
    reply("POST", u"/projects/p1/messages"_s, 201,
        Json { { "data", sheetMessage("42", sheetUser("7", "Marta Lopes"), "", true) } });
    ClientChatSheet *sheet
        = open<ClientChatSheet>(ClientChatRequest { .projectId = u"p1"_s, .title = u"Moreno"_s });
    // Calls the same callback a row is given for answering, which opens the banner above the
    // input.
    bubbles(sheet).first()->args().onReply();
    ASSERT_NE(sheet->input()->replyBanner(), nullptr);
    sheet->input()->pickImage(false);
    ASSERT_TRUE(
        waitUntil([&] { return requests("POST", u"/projects/p1/messages"_s).size() == 1; }));
    EXPECT_NE(sheet->input()->replyBanner(), nullptr);
    EXPECT_TRUE(sheet->replyingTo().has_value());

    sheet->input()->field()->setText(u"Yes, 14 of them"_s);
    sheet->input()->sendText();
    ASSERT_TRUE(
        waitUntil([&] { return requests("POST", u"/projects/p1/messages"_s).size() == 2; }));
    // The newest request is the text message. It must name message 41 as the one answered,
    // although the picture was sent in between.
    const Json body
        = Json::parse(requests("POST", u"/projects/p1/messages"_s).last().body.toStdString());
    EXPECT_EQ(body["replied_to_id"], "41");
    EXPECT_EQ(body["content"], "Yes, 14 of them");
    // Only the text uses up the reply: both the sheet's state and the banner are cleared once it
    // is sent.
    EXPECT_FALSE(sheet->replyingTo().has_value());
    EXPECT_EQ(sheet->input()->replyBanner(), nullptr);
}

TEST_F(ProjectChatSheetsTest, AFailedSendOffersItsRetryOnItsRowAlone)
{
    thread(true,
        Json::array({ sheetMessage("1", sheetUser("12", "Bruno Lima"), "Crew leaves at 7") }));
    reply("POST", u"/projects/p1/messages"_s, 500, Json { { "message", "down" } });
    ProjectChatSheet *sheet = openProject();
    sheet->input()->field()->setText(u"3 vans booked"_s);
    sheet->input()->sendText();
    // The unsent text shows up as a second row below the loaded one, and the wait lasts until that
    // row can be retried.
    ASSERT_TRUE(waitUntil([&] {
        const QList<MessageBubble *> rows = bubbles(sheet);
        return rows.size() == 2 && rows.last()->args().onRetry;
    }));
    EXPECT_FALSE(bubbles(sheet).first()->args().onRetry);
    reply("POST", u"/projects/p1/messages"_s, 201,
        Json {
            { "data", sheetMessage("2", sheetUser("7", "Marta Lopes"), "3 vans booked", true) } });
    // The rows are fetched again rather than kept from before, since the sheet may have made them
    // anew.
    bubbles(sheet).last()->args().onRetry();
    EXPECT_TRUE(
        waitUntil([&] { return requests("POST", u"/projects/p1/messages"_s).size() == 2; }));
    EXPECT_TRUE(waitUntil([&] {
        const QList<MessageBubble *> rows = bubbles(sheet);
        // Still two rows: the message that went through takes the place of the failed one instead
        // of being added below it.
        return rows.size() == 2 && !rows.last()->args().onRetry;
    }));
}

TEST_F(ProjectChatSheetsTest, AFailedLoadShowsItsErrorAndAFailedRetryTellsItInASnackBar)
{
    // The load and the first retry fail; the second retry brings the thread.
    for (int failed = 0; failed < 2; ++failed)
        server.script("GET", u"/api/v1/projects/p1/messages?is_internal=1"_s,
            testsupport::ScriptedReply::json(503, Json { { "message", "Try again soon" } }));
    // Scripted after the two failures for the same address, so it answers the third request.
    thread(true,
        Json::array({ sheetMessage("1", sheetUser("12", "Bruno Lima"), "Crew leaves at 7") }));
    ProjectChatSheet *sheet = openProject();
    ASSERT_TRUE(waitUntil([&] { return sheet->scaffold()->shownState() == u"error"_s; }));
    auto *retry = part<QAbstractButton>(sheet, "chatRetry");
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return ui::SnackBar::current(&window) != nullptr; }));
    // The failed retry leaves the error view in place and adds only the snack bar. The test clicks
    // the same button again, so that widget has to survive the first retry.
    EXPECT_EQ(sheet->scaffold()->shownState(), u"error"_s);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return sheet->scaffold()->shownState() == u"list"_s; }));
}

// A modal sheet is narrower than the window it stands over: its view actions keep their labels
// there, and the project's name still reads whole beside them.
TEST_F(ProjectChatSheetsTest, AModalSheetOnAWideWindowKeepsTheNameWholeBesideLabelledActions)
{
    container.overrideWithValue(signedInCompanyProvider, std::optional(companyAs("owner")));
    emptyThreads();
    window.resize(1280, 720);
    // This sheet is made by the static show and not by open(), so it is not kept in shown; the
    // test has to find it among the window's descendants.
    ProjectChatSheet::show(container, &window, kMorenoChat);
    ProjectChatSheet *sheet = nullptr;
    ASSERT_TRUE(waitUntil([this, &sheet] {
        sheet = window.findChild<ProjectChatSheet *>();
        return sheet && sheet->isVisible() && sheet->scaffold()->shownState() != u"loader"_s;
    }));
    for (const char *name : { "chatViewProject", "chatViewClient" })
        EXPECT_TRUE(part<LabeledIconAction>(sheet, name)->showsLabel()) << name;
    const auto *title = part<QLabel>(sheet, "projectChatTitle");
    // Here the text on display is compared with the whole name, so a shortened title fails. It is
    // waited for because the width is settled by the layout.
    EXPECT_TRUE(waitUntil([title] { return title->text() == kMorenoChat.projectName; }))
        << title->text().toStdString();
}

} // namespace chatstatetest
