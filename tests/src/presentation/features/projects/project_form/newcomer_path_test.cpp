/*
 * Clicks through the real screens against a backend and checks that each step leads to the next
 * page. click() and type() find widgets by object name and wait for them to appear, so the steps
 * need no fixed pauses. Where the outcome is not visible on a page, the test reads the session,
 * the form's state or, through projects(), the backend itself. The steps build on each other: the
 * project needs a client and a type, and those need a signed-in company.
 */
#include "core/navigation/push_page.h"
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/clients/quick_client_create_dialog.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_column.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"
#include "presentation/features/projects/board/kanban_board_body.h"
#include "presentation/features/projects/board/projects_kanban_screen.h"
#include "presentation/features/projects/project_form/project_form_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "ui/buttons/checkbox.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace newcomerpathtest {

using authtest::Json;

/// A shop owner's first minutes against a fresh backend stand-in, clicked through as the owner
/// would: signing up, the company, the first client made from the project form, the first
/// project from the board, the board, the project's page.
class NewcomerPath : public authtest::AuthScreenTest {
protected:
    // A fatal failure here makes the test framework skip the test body, so no step runs without a
    // backend.
    void SetUp() override { ASSERT_TRUE(useBackend()); }

    QAbstractButton *shownButton(const QString &name) const
    {
        // Looks through the top-level windows because a dialog is not necessarily below the main
        // one. Hidden and disabled buttons of the same name are passed over.
        for (QWidget *top : QApplication::topLevelWidgets())
            for (auto *candidate : top->findChildren<QAbstractButton *>(name))
                if (candidate->isVisible() && candidate->isEnabled())
                    return candidate;
        return nullptr;
    }

    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        // The assertion returns from this helper alone: if the button does not turn up, the
        // failure is recorded, nothing is clicked and the test goes on with its next step.
        ASSERT_TRUE(testsupport::waitUntil([&] { return (button = shownButton(name)); }))
            << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void type(const QString &field, const QString &text)
    {
        ui::TextField *input = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                for (auto *candidate : top->findChildren<ui::TextField *>(field))
                    if (candidate->isVisible())
                        input = candidate;
            // With several visible fields of one name the last one found is used, whereas click()
            // takes the first.
            return input != nullptr;
        })) << field.toStdString();
        // The click gives the inner line edit the focus, and the text then arrives as key events,
        // as it would from a keyboard.
        QTest::mouseClick(input->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(input->lineEdit(), text);
    }

    Json projects()
    {
        // Asks the backend rather than the board's providers, so the answer is what was stored and
        // not what the app has cached.
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/projects"_s))
            .data["data"];
    }
};

TEST_F(NewcomerPath, FromSigningUpToTheFirstProjectsPage)
{
    open(u"/register"_s, QLocale(QLocale::English), QSize(1280, 900));
    type(u"registerName"_s, u"Rita Lima"_s);
    type(u"registerEmail"_s, u"rita@oak.com"_s);
    type(u"registerPassword"_s, u"cabinets-1"_s);
    QTest::mouseClick(find<ui::Checkbox>("acceptTermsCheckbox"), Qt::LeftButton);
    click(u"createAccountButton"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/company/setup"_s; }))
        << location().toStdString();

    // The set-up asks for the name and the town first; the later steps may be left as they are.
    type(u"setupNameField"_s, u"Oak Kitchens"_s);
    type(u"setupCityField"_s, u"Austin"_s);
    type(u"setupStateField"_s, u"TX"_s);
    // The bound of eight ends the loop if a step refuses to go on; the session check below then
    // reports it.
    for (int step = 0; step < 8 && location().startsWith(u"/company/setup"_s); ++step) {
        click(u"setupNext"_s);
        // Waits until the set-up is left or its button can be pressed again, as the button may be
        // gone or disabled between steps.
        testsupport::waitUntil([&] {
            return !location().startsWith(u"/company/setup"_s) || shownButton(u"setupNext"_s);
        });
    }
    // Having left the set-up pages is not enough: the session has to carry the company before the
    // board is opened.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const AuthState session = container.read(authProvider);
        return session.user && session.user->company;
    }));

    appRouter->go(u"/projects/kanban"_s);
    click(u"newProjectButton"_s);
    ProjectFormScreen *form = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (form = window->findChild<ProjectFormScreen *>()); }));
    click(u"createClientButton"_s);
    QuickClientCreateDialog *dialog = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = top->findChild<QuickClientCreateDialog *>())
                dialog = found;
        return dialog != nullptr;
    }));
    type(u"quickClientName"_s, u"Ann Lee"_s);
    click(u"quickClientCreate"_s);
    // The client's id in the form's state shows that the dialog's new client was also selected.
    ASSERT_TRUE(testsupport::waitUntil([&] { return form->formState().clientId.has_value(); }));

    // A new company has no project types yet: the first one is added from the form.
    type(u"projectTypesInput"_s, u"Kitchen"_s);
    click(u"projectTypesAdd"_s);
    click(u"projectTypeSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !form->formState().projectTypes.isEmpty(); }));

    click(u"saveButton"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *sheet = window->window()->findChild<QWidget *>(u"projectNextStepsSheet"_s);
        return sheet && sheet->isVisible();
    }));
    const Json stored = projects();
    ASSERT_EQ(stored.size(), 1u);
    // dump() writes a string id with quotes and a number without; removing the quotes gives the
    // bare id for the address in both cases.
    const QString projectId = QString::fromStdString(stored[0]["id"].dump()).remove(u'"');
    click(u"nextStepBackToList"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/projects/kanban"_s; }))
        << location().toStdString();
    ProjectsKanbanScreen *board = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        board = window->findChild<ProjectsKanbanScreen *>();
        if (!board || !board->boardBody() || !board->boardBody()->board())
            return false;
        // The company has a single project, so a column with one row means the board has loaded
        // it. The model is checked first, as a column may not have one yet.
        for (KanbanColumn *column : board->boardBody()->board()->columns())
            if (column->list()->model() && column->list()->model()->rowCount() == 1)
                return true;
        return false;
    }));
    for (KanbanColumn *column : board->boardBody()->board()->columns()) {
        if (column->list()->model()->rowCount() != 1)
            continue;
        QWidget *viewport = column->list()->viewport();
        // Aims at the middle of the width and 40 below the top of the viewport, where the single
        // card lies.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, 40));
        // The click leads to another page, so the columns are not touched again.
        break;
    }
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/projects/detail/"_s + projectId;
    })) << location().toStdString();
}

} // namespace newcomerpathtest

namespace newcomerpathtest {

// The form opened from a client's page goes, by the button that names it, to the projects list,
// not back to the client.
TEST_F(NewcomerPath, BackToTheProjectsListFromAFormOpenedOnAClientsPage)
{
    signInAsCompanyOwner();
    // Made through the API, so this test starts with a client and the form receives it by the id
    // in its address.
    const Json client = testsupport::awaitTask(
        container.read(apiClientProvider)->post(u"/clients"_s, Json { { "name", "Ann Lee" } }))
                            .data["data"];
    const QString clientId = QString::fromStdString(client["id"].dump()).remove(u'"');
    open(u"/clients/detail/"_s + clientId, QLocale(QLocale::English), QSize(1280, 900));
    // Pushed on top of the client's page, so a plain step back would end at the client; the check
    // below expects the projects list instead.
    pushPage(*appRouter, u"/projects/create?clientId="_s + clientId);
    type(u"projectFormTitleInput"_s, u"Lee kitchen"_s);
    type(u"projectTypesInput"_s, u"Kitchen"_s);
    click(u"projectTypesAdd"_s);
    click(u"projectTypeSave"_s);
    ProjectFormScreen *form = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        form = window->findChild<ProjectFormScreen *>();
        return form && !form->formState().projectTypes.isEmpty();
    }));
    click(u"saveButton"_s);
    // The button belongs to what appears after saving, so the wait inside click() also covers the
    // save.
    click(u"nextStepBackToList"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/projects"_s; }))
        << location().toStdString();
    // Saving once must have stored exactly one project.
    EXPECT_EQ(projects().size(), 1u);
}

} // namespace newcomerpathtest
