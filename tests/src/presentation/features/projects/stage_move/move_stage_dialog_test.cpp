/*
 * Opens the stage-move dialog against scripted HTTP answers, works its sections and checks what it
 * sends and what it hands back. A test scripts the answers first, since the dialog asks for its
 * preview on opening; the preview then decides which sections start switched on. Pressing Move
 * first saves the stage's defaults if that was ticked, and then calls back with the chosen
 * options, which the fixture keeps in `answered`. Cancelling, or a failed save, leaves `answered`
 * empty.
 */
#include "stage_move_fixture.h"

#include "data/models/projects/project_travel_info.h"
#include "presentation/common/email/email_recipients_editor.h"
#include "presentation/common/team/team_member_multi_select.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_item.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace movestagedialogtest {

using stagemovefixture::Json;

class MoveStageDialogTest : public stagemovefixture::StageMoveTest {
protected:
    // The check box has the same object name in every section, so it is looked up inside the
    // section's own frame. A section that is absent gives null.
    ui::Checkbox *sectionCheck(const QString &section) const
    {
        QWidget *frame = find(section);
        return frame ? frame->findChild<ui::Checkbox *>(u"sectionCheck"_s) : nullptr;
    }
    // Settles after the click so that whatever the section shows or hides is in place before the
    // next lookup.
    void toggle(const QString &section)
    {
        ui::Checkbox *check = sectionCheck(section);
        ASSERT_TRUE(check) << section.toStdString();
        check->click();
        settle();
    }
    void pressMove()
    {
        auto *move = dialog->moveButton();
        // A click on a disabled button does nothing; without this check the mistake would surface
        // only later, as a time-out while waiting for the answer.
        ASSERT_TRUE(move->isEnabled());
        move->click();
    }
};

TEST_F(MoveStageDialogTest, WaitsForThePreviewThenAnswersWithItsRecipients)
{
    answerPreview(Json {
        { "email_notification",
            { { "client_email", "ana@x.io" },
                { "recipients",
                    Json::array({ { { "email", "ana@x.io" } }, { { "email", "  " } } }) } } },
        { "notify_team",
            { { "recipients",
                Json::array({ { { "member_id", "u1" } },
                    { { "member_id", "u2" }, { "on", false } } }) } } } });
    // Made by hand here, because the test has to see the dialog in the moment before the preview
    // has been applied.
    dialog = std::make_unique<MoveStageDialog>(
        container, MoveStageRequest { stage, u"p1"_s, std::nullopt },
        [this](const StageAutomationOptions &options) { answered = options; }, &window);
    dialog->QDialog::show();
    EXPECT_FALSE(dialog->moveButton()->isEnabled()) << "Move waits for the preview";
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->isPreviewApplied(); }));
    settle();
    const auto previews = requestsTo("POST", u"/projects/p1/stage-preview"_s);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.first().json().dump(), R"({"target_stage":"quoted"})");
    EXPECT_TRUE(sectionCheck(u"emailSection"_s)->isChecked());
    EXPECT_TRUE(sectionCheck(u"notifyTeamSection"_s)->isChecked());
    EXPECT_FALSE(sectionCheck(u"activitiesSection"_s)->isChecked());
    EXPECT_FALSE(find(u"depositSection"_s)) << "a section the stage lacks is absent";
    EXPECT_FALSE(find(u"tasksSection"_s));
    auto *address = find<QLabel>(u"emailTargetAddress"_s);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->text(), u"ana@x.io"_s);

    pressMove();
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered.has_value(); }));
    EXPECT_TRUE(answered->notifyClient && answered->notifyTeam);
    ASSERT_TRUE(answered->recipientOverrides);
    EXPECT_EQ(answered->recipientOverrides->json().dump(),
        R"({"notify_team":{"member_ids":["u1"]},"notify_client":{"emails":["ana@x.io"]}})");
    // Both actions come from the stage itself and are covered by the overrides, so nothing is left
    // to add.
    EXPECT_FALSE(answered->additionalActions);
}

TEST_F(MoveStageDialogTest, FailedPreviewLeavesEveryActionOffAndSwitchedOnOnesAreAdded)
{
    // The preview answers with status 500. That must not block the move: the button is enabled,
    // and every section listed below is present but off.
    answerPreview(Json::object(), 500);
    openDialog();
    EXPECT_TRUE(dialog->moveButton()->isEnabled());
    for (const QString &section :
        { u"emailSection"_s, u"notifyTeamSection"_s, u"activitiesSection"_s,
            u"updateFieldSection"_s, u"contractSection"_s, u"reviewSection"_s })
        EXPECT_FALSE(sectionCheck(section)->isChecked()) << section.toStdString();
    toggle(u"notifyTeamSection"_s);
    auto *chip = find<QAbstractButton>(u"memberChip_u2"_s);
    ASSERT_TRUE(chip);
    chip->click();
    settle();
    // The dialog's choices follow the chip at once, before Move is pressed.
    EXPECT_EQ(dialog->choices().teamMemberIds, QStringList { u"u2"_s });
    pressMove();
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered.has_value(); }));
    // The preview announced no team notice, so the one switched on here travels as an additional
    // action that carries its own members, and not as an override of recipients. The first test
    // shows the opposite case.
    ASSERT_TRUE(answered->additionalActions);
    EXPECT_EQ(answered->additionalActions->first().json().dump(),
        R"({"type":"notify_team","enabled":true,"channels":["in_app"],"member_ids":["u2"],"roles":[]})");
    EXPECT_FALSE(answered->recipientOverrides);
}

struct ReachedCase {
    const char *name;
    const char *preview; // the stand-in's preview of the stage
    const char *shown; // the address line, empty for the warning that no address is known
    // The client's address as the page that opens the dialog knows it: none for a user who may
    // not see clients.
    std::optional<QString> clientEmail;
};

class MoveStageDialogReaches : public MoveStageDialogTest,
                               public testing::WithParamInterface<ReachedCase> { };

// The mail section says who the stage's mail reaches as the stand-in will send it: the members a
// mail to members goes to, the client by name where the user may not see his address, and the
// warning only where there is no one.
TEST_P(MoveStageDialogReaches, WhomTheMailGoesTo)
{
    const ReachedCase &c = GetParam();
    answerPreview(Json::parse(c.preview));
    openDialog(c.clientEmail);
    auto *address = find<QLabel>(u"emailTargetAddress"_s);
    // Tests the first character, so an empty string selects the branch for the warning. In either
    // branch one of the two widgets must be present and the other absent.
    if (*c.shown) {
        ASSERT_TRUE(address);
        EXPECT_EQ(address->text(), QString::fromUtf8(c.shown));
        EXPECT_FALSE(find(u"noClientEmail"_s));
    } else {
        EXPECT_FALSE(address);
        EXPECT_TRUE(find(u"noClientEmail"_s));
    }
}

// In the first row the page knows the client's address, yet it must not appear, as this mail goes
// to members. The other two rows differ only in `hidden_recipients`: with 1 the client is named,
// with 0 the warning shows although the name is known.
INSTANTIATE_TEST_SUITE_P(Previews, MoveStageDialogReaches,
    testing::Values(ReachedCase { "MembersOfAMailToMembers",
                        R"({"send_email":{"recipient":"owner","recipient_email":"ivo@x.io",
                "recipients":[{"email":"ivo@x.io","on":true},{"email":"mia@x.io","on":true}]}})",
                        "ivo@x.io, mia@x.io", u"tom@x.io"_s },
        ReachedCase { "TheClientByNameWhereHisAddressIsWithheld",
            R"({"email_notification":{"client_name":"Tom Hill","recipients":[],
                "hidden_recipients":1}})",
            "Tom Hill", std::nullopt },
        ReachedCase { "NoOneWithoutAnAddress",
            R"({"email_notification":{"client_name":"Tom Hill","recipients":[],
                "hidden_recipients":0}})",
            "", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MoveStageDialogTest, SavesTheChoicesAsStageDefaultsBeforeAnswering)
{
    // The stage's own default has the client's mail switched on, and the preview agrees. Switching
    // the section off is therefore a real change that can be saved.
    stage.autoActions = QList<OpaqueJson> { OpaqueJson(
        Json { { "type", "notify_client" }, { "enabled", true }, { "channels", { "email" } } }) };
    answerPreview(Json { { "email_notification", Json::object() } });
    answer("PATCH", u"/kanban-stages/s1"_s, Json::object());
    answer("GET", u"/kanban-stages"_s, Json::array());
    openDialog();
    ASSERT_TRUE(find(u"saveAsDefaultOption"_s));
    // The option is part of the dialog from the start and merely hidden, so the test checks its
    // visibility and not whether it can be found.
    EXPECT_FALSE(find(u"saveAsDefaultOption"_s)->isVisible()) << "nothing changed yet";
    toggle(u"emailSection"_s);
    ASSERT_TRUE(find(u"saveAsDefaultOption"_s)->isVisible());
    find<ui::Checkbox>(u"saveAsDefaultCheck"_s)->click();
    settle();
    pressMove();
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered.has_value(); }));
    // The callback has already come by now, so finding the request here shows that the save was
    // not left for after the answer.
    const auto patches = requestsTo("PATCH", u"/kanban-stages/s1"_s);
    ASSERT_EQ(patches.size(), 1);
    // The saved action keeps its type and channels; only `enabled` has turned from true to false.
    EXPECT_EQ(patches.first().json().dump(),
        R"({"auto_actions":[{"type":"notify_client","enabled":false,"channels":["email"]}]})");
    EXPECT_FALSE(answered->notifyClient);
    EXPECT_FALSE(answered->additionalActions);
}

TEST_F(MoveStageDialogTest, FailedSaveOfTheDefaultsMovesNothingAndSaysSo)
{
    answerPreview(Json::object());
    // The save is the request that fails here; the preview itself succeeds.
    answer("PATCH", u"/kanban-stages/s1"_s, Json::object(), 500);
    openDialog();
    toggle(u"notifyTeamSection"_s);
    find<ui::Checkbox>(u"saveAsDefaultCheck"_s)->click();
    settle();
    pressMove();
    // Waits for the message and not for an answer, since the callback must stay uncalled when the
    // save fails.
    ASSERT_TRUE(testsupport::waitUntil([&] { return find(u"moveStageError"_s) != nullptr; }));
    EXPECT_FALSE(answered) << "recipients chosen here must not fall back to the stage's own";
    EXPECT_TRUE(dialog->moveButton()->isEnabled()) << "the user can try again";
    EXPECT_FALSE(dialog->isMoving());
}

TEST_F(MoveStageDialogTest, UndoingTheChangeHidesAndClearsSaveAsDefault)
{
    answerPreview(Json::object());
    openDialog();
    toggle(u"reviewSection"_s);
    find<ui::Checkbox>(u"saveAsDefaultCheck"_s)->click();
    settle();
    ASSERT_TRUE(dialog->saveAsDefault());
    // The second toggle brings the choices back to where they started. The tick has to go along
    // with the option, or a box nobody can see would still cause a save.
    toggle(u"reviewSection"_s);
    EXPECT_FALSE(find(u"saveAsDefaultOption"_s)->isVisible());
    EXPECT_FALSE(dialog->saveAsDefault());
}

TEST_F(MoveStageDialogTest, MemberWithoutCompanyEditNeverSeesSaveAsDefault)
{
    // Comes before the dialog is opened, so that it opens for this user.
    signIn(u"member"_s);
    answerPreview(Json::object());
    openDialog();
    // The same change makes the option appear in the tests above; here only the user is different.
    toggle(u"reviewSection"_s);
    EXPECT_FALSE(find(u"saveAsDefaultOption"_s)->isVisible());
    pressMove();
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered.has_value(); }));
    // Checked after the answer has arrived, when a save would already have been sent.
    EXPECT_TRUE(requestsTo("PATCH", u"/kanban-stages/s1"_s).isEmpty());
}

struct WidthCase {
    const char *name;
    int windowWidth;
    bool twoColumns;
    int contentWidth;
};

class MoveStageDialogWidth : public stagemovefixture::StageMoveTest,
                             public testing::WithParamInterface<WidthCase> { };

TEST_P(MoveStageDialogWidth, LaysTheSectionsOutForTheWindow)
{
    const WidthCase &c = GetParam();
    // The window gets its size before the dialog opens, because the layout is chosen from it.
    window.resize(c.windowWidth, 760);
    answerPreview(Json::object());
    openDialog();
    EXPECT_EQ(MoveStageDialog::contentWidthFor(c.windowWidth), c.contentWidth);
    QWidget *sections = find(u"moveStageSections"_s);
    ASSERT_TRUE(sections);
    // The layout is read from a property, so the test does not depend on the positions of the
    // sections.
    EXPECT_EQ(sections->property("twoColumns").toBool(), c.twoColumns);
}

// 599 and 600 stand on either side of the switch: one column with 420 of content below it, two
// columns with 512 from there on. A window of 1000 keeps two columns and gets 652.
INSTANTIATE_TEST_SUITE_P(Windows, MoveStageDialogWidth,
    testing::Values(WidthCase { "narrow599", 599, false, 420 },
        WidthCase { "wide600", 600, true, 512 }, WidthCase { "wide1000", 1000, true, 652 }),
    [](const auto &info) { return std::string(info.param.name); });

// A travel read that fails leaves the activities without a travel line; the rest of the section
// still works.
TEST_F(MoveStageDialogTest, FailedTravelReadShowsNoTravelLine)
{
    answerPreview(Json::object());
    answer("GET", u"/projects/p1/travel-info"_s, Json { { "message", "down" } }, 500);
    openDialog();
    toggle(u"activitiesSection"_s);
    // Waits for the error itself. A missing travel line proves nothing before the answer is in,
    // because it is missing then too.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        settle();
        return dialog->travelInfo().hasError();
    }));
    settle();
    EXPECT_FALSE(find(u"travelLine"_s));
    click(find(u"addActivity"_s));
    ASSERT_TRUE(dialog->choices().activities);
    EXPECT_EQ(dialog->choices().activities->size(), 1);
}

TEST_F(MoveStageDialogTest, AddsEditsAndRemovesActivities)
{
    answerPreview(Json::object());
    // A read that succeeds but has no travel to report, which keeps this test apart from the
    // failing one above.
    answer("GET", u"/projects/p1/travel-info"_s, Json { { "available", false } });
    openDialog();
    toggle(u"activitiesSection"_s);
    click(find(u"addActivity"_s));
    ASSERT_TRUE(dialog->choices().activities);
    ASSERT_EQ(dialog->choices().activities->size(), 1);
    // A new activity starts one day from now and opens its form at once, at index 0.
    EXPECT_EQ(dialog->choices().activities->first().daysFromNow, 1);
    EXPECT_EQ(dialog->editingActivityIndex(), 0);
    ASSERT_TRUE(find(u"activityEditForm"_s));
    click(find(u"activityDone"_s));
    // The index is optional, so this asks whether a form is open at all; an open form at index 0
    // would still count as true.
    EXPECT_FALSE(dialog->editingActivityIndex());
    auto *title = find<QLabel>(u"activityTitle"_s);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), u"Appointment"_s) << "an untitled activity shows its type";
    click(find(u"addActivity"_s));
    ASSERT_EQ(dialog->editingActivityIndex(), 1);
    // Card 0 is removed while the form of card 1 is open, so the index held for the form would no
    // longer point at the same activity.
    click(find(u"activityCard0"_s)->findChild<QWidget *>(u"activityRemove"_s));
    EXPECT_EQ(dialog->choices().activities->size(), 1);
    EXPECT_FALSE(dialog->editingActivityIndex()) << "removing any card closes the open form";
}

TEST_F(MoveStageDialogTest, TemplatedEmailWithQuoteNumberWarnsWithoutRecipientsEditor)
{
    // The subject uses the quote's number while the project has no quote, and these two together
    // call for the alert. The mail comes as `send_email`, not as a notice to the client, and for
    // that kind the editor of client recipients is left out.
    answerPreview(Json { { "send_email", { { "subject", "Your Quote #{{number}}" } } },
        { "quote_info", { { "has_quote", false } } } });
    openDialog();
    EXPECT_TRUE(sectionCheck(u"emailSection"_s)->isChecked());
    EXPECT_TRUE(find(u"missingQuoteAlert"_s));
    EXPECT_FALSE(find(u"clientRecipients"_s));
    EXPECT_TRUE(find(u"noClientEmail"_s)) << "no address anywhere";
}

TEST_F(MoveStageDialogTest, CancelAnswersNothing)
{
    answerPreview(Json::object());
    openDialog();
    // Closing by Cancel rejects the dialog and must not reach the callback, so a caller that moves
    // the project there does nothing.
    click(find(u"moveStageCancel"_s));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(answered);
}

TEST_F(MoveStageDialogTest, AdHocFieldUpdateStartsOnPriorityWithoutValue)
{
    answerPreview(Json::object());
    openDialog();
    // The preview names no field to set, so the section starts from its own defaults: the field is
    // already chosen, the value is not, and four values are on offer.
    toggle(u"updateFieldSection"_s);
    auto *field = find<AppDropdownField>(u"fieldNameDropdown"_s);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->displayText(), u"Priority"_s);
    auto *value = find<AppDropdownField>(u"fieldValueDropdown"_s);
    ASSERT_TRUE(value);
    EXPECT_FALSE(value->selectedItem());
    EXPECT_EQ(value->items().size(), 4);
}

TEST_F(MoveStageDialogTest, EmptyContractTemplateListOffersTheTemplatePage)
{
    answerPreview(Json::object());
    answer("GET", u"/kanban-stages/contract-templates"_s, Json::array());
    // The one template offered is triggered by a change of stage. Such templates are not offered
    // for the contract's mail, so the list counts as empty for that row and the row stays away.
    answer("GET", u"/kanban-stages/workflow-email-templates"_s,
        Json::array({ { { "id", "e1" }, { "slug", "moved" }, { "name", "Moved" },
            { "trigger_event", "stage_changed" } } }));
    openDialog();
    toggle(u"contractSection"_s);
    // The templates may arrive only after the section has been switched on, so the empty state has
    // to be waited for.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        settle();
        return find(u"noContractTemplates"_s) != nullptr;
    }));
    auto *manage
        = find(u"contractTemplateRow"_s)->findChild<QWidget *>(u"manageContractTemplates"_s);
    ASSERT_TRUE(manage);
    // The link keeps its target in a property, so the test can check where it leads without
    // following it.
    EXPECT_EQ(manage->property("location").toString(), u"/settings/contract-templates"_s);
    EXPECT_FALSE(find(u"contractEmailRow"_s))
        << "only stage-change templates: no contract e-mail row";
}

} // namespace movestagedialogtest
