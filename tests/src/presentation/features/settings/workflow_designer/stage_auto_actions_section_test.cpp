/*
 * Tests the section that edits a stage's automatic actions, shown alone in a scroll area in a
 * window of its own. A test ticks an action on, opens its card, edits it and saves, then compares
 * three things: the section's working actions, its flag for unsaved changes and what the backend
 * stored. Setup signs in, brings a second member into the company and posts an email template,
 * since the member chips and the template drop-down need them. The last test draws each card in
 * three languages and two widths.
 */
#include "../settings_screen_fixture.h"
#include "designer_driving.h"

#include "core/utils/provider_future.h"
#include "l10n/localization_scope.h"
#include "presentation/common/notifications/notification_preview_dialog.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/features/settings/workflow_designer/actions/stage_auto_actions_section.h"

#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/navigation/tab_bar.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace stageautoactionstest {

using designerdriving::shownChild;
using designerdriving::typeInto;
using settingstest::Json;
using testsupport::waitUntil;

// Notices and pictures here belong to sectionWindow, not to the window the base fixture opens for
// a routed screen.
class StageAutoActionsTest : public settingstest::SettingsScreenTest {
protected:
    void SetUp() override
    {
        signInToBackend(true);
        // A fatal assertion inside a helper only leaves that helper, so the failure is asked for
        // here; otherwise setup would go on without a session.
        if (HasFatalFailure())
            return;
        // Signs in as the new member and back again, so it is finished before the template is
        // posted under the owner's session.
        addMember();
        templateId = QString::fromStdString(post(u"/workflow-email-templates"_s,
            Json { { "slug", "stage-moved" }, { "name", "Stage moved" },
                { "trigger_event", "stage_changed" }, { "subject", "{{project_name}} moved on" },
                { "body_html",
                    "<p>Hello {{client_name}}, {{project_name}} is in {{stage_name}}.</p>" } })
                                                ["data"]["id"]
                                                    .get<std::string>());
    }

    // The body of this destructor runs before the base fixture's members are destroyed, so the
    // section goes while the container it was built with still exists. With no section shown the
    // pointer is null and the delete does nothing.
    ~StageAutoActionsTest() override { delete sectionWindow; }

    // Each switch carries its hint under its title, read whole in this language and width.
    static void expectSubtitlesUnderSwitches(
        QWidget *section, const QString &where, const QStringList &names)
    {
        for (const QString &name : names) {
            auto *toggle = shownChild<ui::Switch>(section, name);
            ASSERT_NE(toggle, nullptr) << name.toStdString();
            // The title and hint are in a list tile that shares the switch's parent, so the search
            // starts one level up.
            const auto *tile = toggle->parentWidget()->findChild<ui::ListTile *>();
            ASSERT_NE(tile, nullptr) << name.toStdString();
            EXPECT_TRUE(tile->isVisible()) << name.toStdString();
            EXPECT_FALSE(tile->subtitle().isEmpty()) << name.toStdString();
            // The lines laid out at the tile's real width, joined by spaces, must give back the
            // whole hint. A hint cut short in a long translation would come out different.
            EXPECT_EQ(tile->subtitleLines(tile->width()).join(u' '), tile->subtitle())
                << (name + u" in "_s + where).toStdString();
        }
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body)).data;
    }

    // Dee joins Ana's company as a member; Ana is signed in again after.
    void addMember()
    {
        // The helper returns the HTTP status, so anything below 300 counts as registered.
        ASSERT_LT(
            postToBackend(u"/auth/register"_s,
                Json { { "name", "Dee Park" }, { "email", "dee@shop.com" },
                    { "password", "dee pass 12" }, { "password_confirmation", "dee pass 12" } }),
            300);
        // The order follows who is signed in: the owner sends the invitation, the invited user
        // logs in and accepts it, then the owner logs in again. The login replaces the current
        // user, so the company's id has to be read before it.
        const QString company = container.read(authProvider).user->company->id;
        post(u"/companies/"_s + company + u"/team"_s,
            Json { { "email", "dee@shop.com" }, { "role", "member" } });
        const QString invitation = backend->invitationToken(u"dee@shop.com"_s);
        const auto auth = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(auth->login(u"dee@shop.com"_s, u"dee pass 12"_s)));
        // Has to be read while the invited user is the current one; after the next login the same
        // expression gives the owner's id.
        memberId = container.read(authProvider).user->id;
        post(u"/invitations/"_s + invitation + u"/accept"_s, Json::object());
        ASSERT_TRUE(testsupport::awaitTask(auth->login(u"ana@shop.com"_s, u"correct horse"_s)));
        // Loads the owner's user data again, now that the company has one more member.
        testsupport::awaitTask(auth->refreshUserSilently());
    }

    KanbanStage stage(const char *slug)
    {
        // Goes through the application's own provider rather than the raw API, because the section
        // takes a KanbanStage and not its JSON.
        const QList<KanbanStage> stages
            = testsupport::awaitTask(readProviderFuture(container, kanbanStagesListProvider));
        for (const KanbanStage &candidate : stages) {
            if (candidate.slug == QLatin1StringView(slug))
                return candidate;
        }
        // A fatal assertion cannot be used in a function that returns a value, so the miss is
        // recorded and an empty stage is handed back.
        ADD_FAILURE() << slug;
        return {};
    }

    // Asks for the one stage by its id on each call, so the answer is what the backend holds now
    // and not what the section has in memory.
    Json storedActions(const QString &stageId)
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/kanban-stages/"_s + stageId))
            .data["data"]["auto_actions"];
    }

    // The section alone in a window of its own, as the stage panel scrolls it.
    StageAutoActionsSection *showSection(
        const KanbanStage &shown, const QLocale &locale, QSize size, const QString &focus = {})
    {
        // Showing a section replaces the one before it, so pointers into the earlier section are
        // dead after this call. The last test calls it once for each language and width.
        delete sectionWindow;
        sectionWindow = new QWidget;
        sectionWindow->resize(size);
        new LocalizationScope(sectionWindow, locale);
        auto *layout = new QVBoxLayout(sectionWindow);
        auto *scroll = new QScrollArea(sectionWindow);
        scroll->setWidgetResizable(true);
        auto *section = new StageAutoActionsSection(container, shown, focus, scroll);
        // Puts the section into the scroll area's viewport, so the section's parent is the
        // viewport and its grandparent the scroll area. The last test climbs those two steps to
        // scroll a card into view.
        scroll->setWidget(section);
        layout->addWidget(scroll);
        sectionWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sectionWindow));
        // The cards are not there at once; the card for creating an activity serves as the sign
        // that they have been built.
        EXPECT_TRUE(waitUntil([section] {
            return section->findChild<QWidget *>(u"actionCard_create_activity"_s) != nullptr;
        }));
        return section;
    }

    void renderPreview(QWidget *section, const QString &name)
    {
        QTest::mouseClick(shownChild<QWidget>(section, u"previewNotification"_s), Qt::LeftButton);
        // Looked for under the window rather than the section, since the dialog is not a child of
        // the section.
        auto *dialog
            = shownChild<NotificationPreviewDialog>(sectionWindow, u"notificationPreviewDialog"_s);
        ASSERT_NE(dialog, nullptr);
        // The note on sample data marks the preview as loaded; before that the picture would show
        // an unfinished dialog.
        ASSERT_TRUE(
            waitUntil([dialog] { return dialog->findChild<QWidget *>(u"sampleDataNote"_s); }));
        render(name, dialog);
        // The tabs share the bar equally; each label must fit its share.
        auto *tabs = dialog->findChild<ui::TabBar *>(u"notificationChannels"_s);
        ASSERT_TRUE(tabs && tabs->isVisible());
        // Measured in the theme's titleSmall font, so the check holds only as long as the tab bar
        // draws its labels in it.
        const QFontMetrics metrics(ui::theme().font(ui::theme().text.titleSmall));
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(tabs->item(i).label), tabs->itemRect(i).width())
                << name.toStdString() << ": " << tabs->item(i).label.toStdString();
        dialog->reject();
    }

    // A click where a user's pointer would land: the window finds the widget under it.
    void clickAsAUser(QWidget *target, QPoint at = {})
    {
        ASSERT_NE(target, nullptr);
        // A null point means the centre. QPoint(0, 0) is null too, so the very corner of a widget
        // cannot be asked for.
        const QPoint inWindow
            = target->mapTo(target->window(), at.isNull() ? target->rect().center() : at);
        // Sent to the native window, so Qt looks up the widget under the point itself. A widget
        // lying over the target would take the click, which a click sent straight to the target
        // would not show.
        QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {}, inWindow);
    }

    // The shop's language, in which the stand-in names its actions.
    void setCompanyLanguage(const char *locale)
    {
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/companies/"_s + container.read(authProvider).user->company->id,
                    Json { { "locale", locale } }));
        // The provider may still hold the names in the former language. It is dropped and read
        // again here, so a section shown afterwards finds the new ones.
        container.invalidate(autoActionTypesProvider);
        testsupport::awaitTask(readProviderFuture(container, autoActionTypesProvider));
    }

    bool sectionNotice(const QString &part)
    {
        // Watches the snack bar of the section's own window and looks for a part of its message,
        // so the rest of the wording is free to change.
        return waitUntil([this, part] {
            ui::SnackBar *bar = ui::SnackBar::current(sectionWindow);
            return bar && bar->message().contains(part);
        });
    }

    // Filled in by addMember while the invited user is signed in; the chips in the member picker
    // carry it in their names.
    QString memberId;
    QString templateId;
    // Becomes null by itself when the window is destroyed, which keeps the deletes in showSection
    // and in the destructor from hitting a dead window.
    QPointer<QWidget> sectionWindow;
};

TEST_F(StageAutoActionsTest, AnActivityTwoDaysOnAndAClientNoticeArePreviewedAndSaved)
{
    const KanbanStage design = stage("design");
    StageAutoActionsSection *section
        = showSection(design, QLocale(QLocale::English), QSize(1280, 720));
    // Before the first change the save button may be absent or hidden; both are accepted.
    const auto *unsaved = section->findChild<QWidget *>(u"saveAutoActions"_s);
    EXPECT_TRUE(!unsaved || !unsaved->isVisible());

    QTest::mouseClick(
        shownChild<ui::Checkbox>(section, u"actionSwitch_create_activity"_s), Qt::LeftButton);
    designerdriving::openActionCard(section, u"create_activity"_s);
    typeInto(section, u"activityDaysFromNow"_s, u"2"_s);
    // The picker covers the window it was opened over, and holds the click until it closes.
    testsupport::detail::actOnceFound(
        [this]() -> QObject * {
            auto *picker = sectionWindow->findChild<ui::TimePicker *>();
            return picker && picker->isVisible() ? picker : nullptr;
        },
        [](QObject *found) {
            auto *picker = static_cast<ui::TimePicker *>(found);
            // Hour 9 and minute 0 must come out padded as "09:00" in the first activity of the
            // first working action.
            picker->hourBox()->setValue(9);
            picker->minuteBox()->setValue(0);
            picker->accept();
        });
    QTest::mouseClick(shownChild<QWidget>(section, u"activityTime"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([section] {
        return AutoActionList::activitiesOf(section->workingActions().value(0))
                   .value(0)
                   .value("time", Json())
            == "09:00";
    })) << Json(section->workingActions()).dump();
    // Beside the 24-hour picker the time reads on the same clock.
    EXPECT_TRUE(waitUntil([section] {
        const auto *time = shownChild<ui::Button>(section, u"activityTime"_s);
        return time && time->text() == u"09:00"_s;
    }));
    // The member chips looked for next belong to this choice, so it has to come first.
    designerdriving::choose(section, u"activityAssignTo"_s, u"specific_members"_s);
    // The member reads by its avatar until chosen, when the check mark takes that place.
    auto *memberChip = shownChild<ui::Chip>(section, u"memberChip_"_s + memberId);
    ASSERT_NE(memberChip, nullptr);
    const auto *avatar = memberChip->findChild<UserAvatar *>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->isVisible());
    // The avatar must lie wholly inside the chip; being visible alone would not rule out that its
    // edge is cut off.
    EXPECT_TRUE(memberChip->rect().contains(avatar->geometry()));
    QTest::mouseClick(memberChip, Qt::LeftButton);
    // The picker is built anew on the change; the chip that shows is the new one.
    ASSERT_TRUE(waitUntil([section, this] {
        // The chips of the former picker can still be found until they are destroyed. Hidden ones
        // are passed over, and the first visible one decides.
        for (const auto *chip : section->findChildren<ui::Chip *>(u"memberChip_"_s + memberId)) {
            const auto *shown = chip->findChild<UserAvatar *>();
            if (chip->isVisible())
                return chip->isChecked() && shown && !shown->isVisible();
        }
        return false;
    }));

    QTest::mouseClick(
        shownChild<ui::Checkbox>(section, u"actionSwitch_notify_client"_s), Qt::LeftButton);
    designerdriving::openActionCard(section, u"notify_client"_s);
    // The drop-down is answered by the template's slug; its visible name, "Stage moved", plays no
    // part in the match.
    designerdriving::choose(section, u"notifyClientTemplateField"_s, u"stage-moved"_s);

    QTest::mouseClick(shownChild<QWidget>(section, u"previewNotification"_s), Qt::LeftButton);
    auto *dialog
        = shownChild<NotificationPreviewDialog>(sectionWindow, u"notificationPreviewDialog"_s);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([dialog] { return dialog->findChild<QWidget *>(u"sampleDataNote"_s); }));
    auto *subject = dialog->findChild<QLabel *>(u"emailSubject"_s);
    ASSERT_NE(subject, nullptr);
    // The template's subject is "{{project_name}} moved on", and the preview fills the variable
    // with a sample project's name.
    EXPECT_EQ(subject->text(), u"Kitchen remodel moved on"_s);
    render(u"workflow-action-preview-en-1280"_s, dialog);
    dialog->reject();
    // The dialog may be destroyed once it closes, so the wait holds it through a guarded pointer
    // and takes either a null or a hidden dialog as closed.
    ASSERT_TRUE(waitUntil([dialog = QPointer(dialog)] { return !dialog || !dialog->isVisible(); }));

    QTest::mouseClick(shownChild<ui::Button>(section, u"saveAutoActions"_s), Qt::LeftButton);
    ASSERT_TRUE(sectionNotice(u"Auto actions updated successfully"_s));
    EXPECT_FALSE(section->hasChanges());

    const Json stored = storedActions(design.id);
    // Two actions were switched on, and they are stored in the order they were ticked here: the
    // activity first, the client notice second.
    ASSERT_EQ(stored.size(), 2u) << stored.dump();
    const Json activity = stored[0]["activities"][0];
    EXPECT_EQ(stored[0]["type"], "create_activity");
    EXPECT_EQ(activity["days_from_now"], 2);
    EXPECT_EQ(activity["time"], "09:00");
    EXPECT_EQ(activity["assign_to"], "specific_members");
    EXPECT_EQ(activity["member_ids"], Json::array({ memberId.toStdString() }));
    // Nothing was typed into the title, so this is the one a new activity starts with; :project is
    // stored as written and not filled in.
    EXPECT_EQ(activity["title"], "Appointment - :project");
    // Compared as a whole object, so a missing key or one too many fails, unlike the activity
    // above, which is checked field by field.
    EXPECT_EQ(stored[1], Json::parse(R"({"type":"notify_client","enabled":true,
        "channels":["email"],"template_slug":"stage-moved"})"));
}

// As a new user tries it: the tick in a card's header switches its action on and leaves the
// card closed, and the card opens by its header's own control.
TEST_F(StageAutoActionsTest, TheTickInACardsHeaderSwitchesItsActionAndTheRowOpensApart)
{
    StageAutoActionsSection *section
        = showSection(stage("design"), QLocale(QLocale::English), QSize(1280, 720));
    auto *card = shownChild<QWidget>(section, u"actionCard_create_task"_s);
    ASSERT_NE(card, nullptr);
    auto *tile = card->findChild<ui::ExpansionTile *>();
    // The box sits inside the header, and a click that fell through to the header would open the
    // card. That is why this goes through the window's own lookup.
    clickAsAUser(shownChild<ui::Checkbox>(section, u"actionSwitch_create_task"_s));
    ASSERT_TRUE(waitUntil([section] { return section->hasChanges(); }));
    EXPECT_EQ(section->workingActions().value(0).value("type", Json()), "create_task");
    EXPECT_FALSE(tile->isExpanded());

    ui::ListTile *header = tile->header();
    // Twenty pixels from the right edge at mid height is where the header's arrow is, well away
    // from the tick.
    clickAsAUser(header, QPoint(header->width() - 20, header->height() / 2));
    EXPECT_TRUE(tile->isExpanded());
    // Opening the card must not change the actions; there is still the one switched on above.
    EXPECT_EQ(section->workingActions().size(), 1);
    // A second click on the tick removes the action from the working list, while the card stays
    // open as it was.
    clickAsAUser(shownChild<ui::Checkbox>(section, u"actionSwitch_create_task"_s));
    EXPECT_TRUE(section->workingActions().isEmpty());
    EXPECT_TRUE(tile->isExpanded());
}

TEST_F(StageAutoActionsTest, AnEditMadeWhileTheSaveRunsStaysToBeSaved)
{
    const KanbanStage design = stage("design");
    StageAutoActionsSection *section
        = showSection(design, QLocale(QLocale::English), QSize(1280, 720));
    QTest::mouseClick(
        shownChild<ui::Checkbox>(section, u"actionSwitch_create_task"_s), Qt::LeftButton);
    designerdriving::openActionCard(section, u"create_task"_s);
    // Leaves the cursor after the last letter, so the later keys continue this text and do not
    // replace it.
    typeInto(section, u"taskTitle"_s, u"Collect deposit"_s);
    QTest::mouseClick(shownChild<ui::Button>(section, u"saveAutoActions"_s), Qt::LeftButton);
    // Typed before the answer comes: not in the request that is running.
    QTest::keyClicks(
        shownChild<ui::TextField>(section, u"taskTitle"_s)->lineEdit(), u" for :project"_s);
    ASSERT_TRUE(sectionNotice(u"Auto actions updated successfully"_s));
    // The reply covers only what was sent: "Collect deposit" is stored, while the field holds
    // "Collect deposit for :project". Taking the reply as saving everything would lose the second
    // part without a word.
    EXPECT_TRUE(section->hasChanges());
    EXPECT_EQ(storedActions(design.id)[0]["title"], "Collect deposit");
    auto *save = shownChild<ui::Button>(section, u"saveAutoActions"_s);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(StageAutoActionsTest, ARefusedSaveKeepsTheEditsForAnotherTry)
{
    // The first save fails on a template that is gone; the second succeeds once that choice is
    // cleared, with no need to switch the action on again.
    const KanbanStage design = stage("design");
    StageAutoActionsSection *section
        = showSection(design, QLocale(QLocale::English), QSize(1280, 720));
    QTest::mouseClick(
        shownChild<ui::Checkbox>(section, u"actionSwitch_notify_client"_s), Qt::LeftButton);
    designerdriving::openActionCard(section, u"notify_client"_s);
    designerdriving::choose(section, u"notifyClientTemplateField"_s, u"stage-moved"_s);
    // Removed in another session: the stand-in refuses a template the company no longer has.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->deleteRequest(u"/workflow-email-templates/"_s + templateId));
    auto *save = shownChild<ui::Button>(section, u"saveAutoActions"_s);
    QTest::mouseClick(save, Qt::LeftButton);
    // The button can be pressed again once the refusal has been taken in, so this marks the end of
    // the first save.
    ASSERT_TRUE(waitUntil([save] { return save->isEnabled(); }));
    EXPECT_TRUE(section->hasChanges());
    EXPECT_EQ(section->workingActions()[0]["template_slug"], "stage-moved");
    // The stage had no actions before, and the refused save must not leave part of one behind.
    EXPECT_EQ(storedActions(design.id), Json::array());
    // Picks the item without a template, in place of the slug that no longer exists. The action
    // stays switched on, and its slug is stored as null.
    designerdriving::choose(section, u"notifyClientTemplateField"_s, QString());
    QTest::mouseClick(shownChild<ui::Button>(section, u"saveAutoActions"_s), Qt::LeftButton);
    ASSERT_TRUE(sectionNotice(u"Auto actions updated successfully"_s));
    EXPECT_EQ(storedActions(design.id)[0]["template_slug"], Json(nullptr));
}

TEST_F(StageAutoActionsTest, TheVariableChipsPutTheirVariableAtTheCursorOrAtTheEnd)
{
    StageAutoActionsSection *section
        = showSection(stage("design"), QLocale(QLocale::English), QSize(1280, 720));
    QTest::mouseClick(
        shownChild<ui::Checkbox>(section, u"actionSwitch_notify_team"_s), Qt::LeftButton);
    designerdriving::openActionCard(section, u"notify_team"_s);
    auto *message = shownChild<ui::TextArea>(section, u"notifyTeamMessage"_s);
    ASSERT_NE(message, nullptr);
    // The text area and its variable chips share this parent. Searching from here keeps the test
    // from picking up a chip of the same name in another editor.
    QWidget *editor = message->parentWidget();
    auto *chip = editor->findChild<ui::Chip *>(u"variableChipproject"_s);
    ASSERT_NE(chip, nullptr);
    // The message has not been clicked yet and is empty, so the variable goes to its end and
    // becomes the whole text.
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_EQ(section->workingActions()[0]["message"], ":project");
    QTest::mouseClick(message->textEdit()->viewport(), Qt::LeftButton);
    QTextCursor cursor = message->textEdit()->textCursor();
    // textCursor() returns a copy, so moving it changes nothing in the editor until it is set
    // back.
    cursor.setPosition(0);
    message->textEdit()->setTextCursor(cursor);
    // Typed at position 0, these six characters turn ":project" into "Ready :project" and leave
    // the cursor at 6, between the space and the colon.
    QTest::keyClicks(message->textEdit(), u"Ready "_s);
    QTest::mouseClick(editor->findChild<ui::Chip *>(u"variableChipclient"_s), Qt::LeftButton);
    EXPECT_EQ(section->workingActions()[0]["message"], "Ready :client:project");
    // The cursor moves behind what was put in: 6 plus the seven characters of ":client" is 13, so
    // typing would go on between the two variables.
    EXPECT_EQ(message->textEdit()->textCursor().position(), 13);
}

TEST_F(StageAutoActionsTest, TheSectionAndItsEditorsReadInEveryLanguageAndWidth)
{
    const KanbanStage design = stage("design");
    const std::pair<QLocale, QString> languages[] = { { QLocale(QLocale::English), u"en"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt-BR"_s },
        { QLocale(QLocale::Spanish, QLocale::Spain), u"es"_s } };
    // The cards' names and descriptions are the stand-in's, in the shop's language.
    const char *const scheduleActivity[]
        = { "Schedule activity", "Agendar atividade", "Programar actividad" };
    // Runs along with the loop over the languages to pick the expected card title; it is raised
    // once per language, after both widths.
    int language = 0;
    for (const auto &[locale, tag] : languages) {
        // The backend's names follow the company's language and the section's own texts follow the
        // locale given to showSection, so both are set to the same language.
        setCompanyLanguage(tag == u"en" ? "en-US" : tag == u"es" ? "es-ES" : "pt-BR");
        for (const QSize size : { QSize(1280, 720), QSize(800, 720) }) {
            StageAutoActionsSection *section = showSection(design, locale, size);
            auto *activityCard = shownChild<QWidget>(section, u"actionCard_create_activity"_s);
            ASSERT_NE(activityCard, nullptr);
            // This title comes from the backend, so it also shows that the types were loaded again
            // after the change of language.
            EXPECT_EQ(activityCard->findChild<ui::ExpansionTile *>()->header()->text(),
                QString::fromUtf8(scheduleActivity[language]));
            const QString suffix = u"-"_s + tag + u"-"_s + QString::number(size.width());
            render(u"workflow-actions-section"_s + suffix, sectionWindow);
            // The nine types give nine card pictures for each language and width, 54 in all. The
            // names are also parts of widget names, so a type missing from the section fails here.
            for (const char *type :
                { "create_activity", "notify_client", "notify_team", "send_email", "update_field",
                    "send_contract", "request_review", "request_deposit", "create_task" }) {
                const QString key = QString::fromLatin1(type);
                QTest::mouseClick(
                    shownChild<ui::Checkbox>(section, u"actionSwitch_"_s + key), Qt::LeftButton);
                designerdriving::openActionCard(section, key);
                auto *card = shownChild<QWidget>(section, u"actionCard_"_s + key);
                // Climbs from the section through the viewport to the scroll area, as setWidget
                // arranged them, and brings the opened card into view before the picture is taken.
                if (auto *scroll
                    = qobject_cast<QScrollArea *>(section->parentWidget()->parentWidget()))
                    scroll->ensureWidgetVisible(card, 0, 0);
                render(u"workflow-action-"_s + key + suffix, sectionWindow);
                if (key == u"notify_client")
                    renderPreview(section, u"workflow-action-preview"_s + suffix);
                if (key == u"create_activity")
                    expectSubtitlesUnderSwitches(section, suffix, { u"activityBumpEnabled"_s });
                // A deposit request has three switches of its own, and their hints are checked
                // only while the card is open, since a hidden switch would not be found.
                if (key == u"request_deposit")
                    expectSubtitlesUnderSwitches(section, suffix,
                        { u"deposit_create_payment"_s, u"deposit_create_task"_s,
                            u"deposit_notify_client"_s });
                // The same click on the arrow closes the card again, so the next picture shows one
                // open card. The action itself stays switched on.
                designerdriving::openActionCard(section, key);
            }
        }
        ++language;
    }
}

} // namespace stageautoactionstest
