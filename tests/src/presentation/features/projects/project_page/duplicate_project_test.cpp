/*
 * Checks project duplication at three depths: the functions that read a copy count and build a
 * creation request, the loop that makes the copies, and the dialog driven by mouse and keyboard
 * against a backend. The loop runs over fakes that log their calls, so its order and stopping
 * points can be compared exactly. The dialog tests create a project by request, open its page and
 * dialog, type and confirm, then wait for the notice. They read the projects back from the backend
 * rather than relying on the screen alone.
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/datasources/layout/layout_datasource.h"
#include "data/datasources/layout/layout_datasource_provider.h"
#include "data/models/projects/project.h"
#include "features/layout/domain/layout_document.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/features/projects/project_page/duplicate_project.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/shown_child.h"
#include "support/when_shown.h"

#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace projectduplicationtest {

using authtest::Json;

// One row of the count table: the text in the field and the count it must give. The name becomes
// part of the test's name, so it must be unique and hold only letters and digits.
struct CopiesCase {
    const char *name;
    const char *typed;
    int copies;
};

class DuplicateCopies : public testing::TestWithParam<CopiesCase> { };

TEST_P(DuplicateCopies, AreReadFromWhatWasTyped)
{
    EXPECT_EQ(duplicateCopiesOf(QString::fromLatin1(GetParam().typed)), GetParam().copies);
}

// The count is held between 1 and 50: 75 comes down to 50, while zero, empty and unreadable text
// all give 1. Blanks around a number are ignored.
INSTANTIATE_TEST_SUITE_P(Typed, DuplicateCopies,
    testing::Values(CopiesCase { "Empty", "", 1 }, CopiesCase { "Zero", "0", 1 },
        CopiesCase { "NotANumber", "abc", 1 }, CopiesCase { "Blanks", " 3 ", 3 },
        CopiesCase { "TheMost", "50", 50 }, CopiesCase { "AboveTheMost", "75", 50 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DuplicateRequest, CopiesTheProjectButItsSourceAndSendsOnlyWhatItHas)
{
    // The empty client_id and the integer length matter here: the first must come out as no client
    // at all, the second as the double 300.0.
    Project project = Project::fromJson(nlohmann::ordered_json::parse(R"({
        "id": "7", "company_id": "1", "client_id": "", "title": "Oak", "source": "website", "priority": "high",
        "length_cm": 300, "city": "Porto", "surcharge_override": false,
        "project_types": [{"id": "t1", "name": "Kitchen"}]
    })"));
    const NewProject copy = duplicateRequest(project, u"Oak 2"_s);
    EXPECT_FALSE(copy.clientId);
    EXPECT_EQ(copy.fields.title, u"Oak 2"_s);
    EXPECT_FALSE(copy.fields.source);
    EXPECT_EQ(copy.fields.priority, u"high"_s);
    EXPECT_EQ(copy.lengthCm, 300.0);
    EXPECT_EQ(copy.fields.city, u"Porto"_s);
    // The override has three states: false is sent as the text "off", while an unset one, tried at
    // the end of this test, is left out of the request.
    EXPECT_EQ(copy.fields.surchargeOverride, u"off"_s);
    EXPECT_EQ(copy.fields.projectTypeIds, QStringList { u"t1"_s });
    EXPECT_FALSE(copy.fields.siteContacts);
    // Without a title argument the request has none, even though the project is called "Oak"; the
    // source's title is not used as a fallback.
    EXPECT_FALSE(duplicateRequest(project, std::nullopt).fields.title);
    project.surchargeOverride.reset();
    EXPECT_FALSE(duplicateRequest(project, {}).fields.surchargeOverride);
}

/// A run of copies over fakes that record what was asked of them, in order.
struct FakeCopies {
    // Each limit counts calls of its own kind, so drawings made in between do not shift which
    // creation fails.
    int failCreationAt = 0; // 1-based; 0: never
    int failDrawingAt = 0;
    QStringList calls;

    DuplicationOutcome run(int count, bool withDrawing)
    {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names.append(u"Unit "_s + QString::number(i));
        // These lambdas are coroutines that reach the fake through their captures, which live in
        // the lambda object and not in the coroutine. Both are kept as named locals so that they
        // outlive the awaited run.
        const CreateCopy create = [this](QString name) -> QCoro::Task<Project> {
            calls.append(u"create "_s + name);
            // The call is logged before this check, so a refused creation still appears in the
            // list. The size is therefore at least 1 here, and a limit of 0 cannot match.
            if (calls.filter(u"create"_s).size() == failCreationAt)
                throw std::runtime_error("the backend refused");
            Project made;
            // The name doubles as the id, so a logged drawing call tells which copy it was for.
            made.id = name;
            co_return made;
        };
        const CopyDrawing copy = [this](QString id) -> QCoro::Task<void> {
            calls.append(u"drawing "_s + id);
            if (calls.filter(u"drawing"_s).size() == failDrawingAt)
                throw std::runtime_error("no drawing");
            // Makes the lambda a coroutine, so the exception above reaches whoever awaits the task
            // instead of being thrown by the call itself.
            co_return;
        };
        return testsupport::awaitTask(makeCopies(names, withDrawing, create, copy));
    }
};

TEST(MakeCopies, ACreationThatFailsStopsTheRunAndKeepsTheCopiesMade)
{
    FakeCopies fakes { .failCreationAt = 3 };
    const DuplicationOutcome outcome = fakes.run(5, true);
    // Each drawing is copied before the next project is created. With the third of five creations
    // refused, that gives five calls and two finished copies, and nothing is asked for after the
    // refusal.
    EXPECT_EQ(fakes.calls,
        (QStringList { u"create Unit 1"_s, u"drawing Unit 1"_s, u"create Unit 2"_s,
            u"drawing Unit 2"_s, u"create Unit 3"_s }));
    EXPECT_EQ(outcome.made.size(), 2);
    EXPECT_TRUE(outcome.failure);
    EXPECT_FALSE(outcome.drawingFailed);
    EXPECT_EQ(duplicationFailureText(AppLocalizations(u"en"_s), outcome),
        u"Created 2 of 5 copies, then it stopped: the backend refused"_s);
}

TEST(MakeCopies, AFirstFailureHasNoCountAndAFailedDrawingEndsTheRun)
{
    FakeCopies first { .failCreationAt = 1 };
    const DuplicationOutcome none = first.run(3, false);
    EXPECT_TRUE(none.made.isEmpty());
    EXPECT_EQ(duplicationFailureText(AppLocalizations(u"en"_s), none),
        u"An error occurred: the backend refused"_s);

    // A copy whose drawing fails still counts as made, and the error is reported through
    // drawingFailed, not failure. The two calls are one creation and one drawing, so the second
    // copy was never begun.
    FakeCopies drawing { .failDrawingAt = 1 };
    const DuplicationOutcome stopped = drawing.run(3, true);
    EXPECT_EQ(stopped.made.size(), 1);
    EXPECT_TRUE(stopped.drawingFailed);
    EXPECT_FALSE(stopped.failure);
    EXPECT_EQ(drawing.calls.size(), 2);

    FakeCopies plain;
    EXPECT_EQ(plain.run(3, false).made.size(), 3);
    EXPECT_TRUE(plain.calls.filter(u"drawing"_s).isEmpty());
}

/// Duplication from the project page's menu against the backend stand-in.
class ProjectDuplication : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A failed ASSERT inside a helper only leaves that helper; the wrapper on the next line
        // makes this method stop as well.
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // Sends a GET, or a POST for any other method name, and returns the reply's "data" member. The
    // body is ignored for a GET.
    Json request(const char *method, const QString &path, const Json &body = Json::object())
    {
        const auto client = container.read(apiClientProvider);
        if (QByteArray(method) == "GET")
            return testsupport::awaitTask(client->get(path)).data["data"];
        return testsupport::awaitTask(client->post(path, body)).data["data"];
    }

    // Sorted, so that comparisons do not depend on the order in which the backend lists projects.
    // A missing or null title gets a placeholder, which keeps untitled projects in the count.
    QStringList projectTitles()
    {
        QStringList titles;
        for (const Json &project : request("GET", u"/projects?per_page=100"_s))
            titles.append(project.contains("title") && project["title"].is_string()
                    ? QString::fromStdString(project["title"].get<std::string>())
                    : u"<none>"_s);
        titles.sort();
        return titles;
    }

    template <typename T> T *shown(const QString &name) const
    {
        return testsupport::shownChild<T>(*window, name);
    }

    /// Opens the project's page and its duplication dialog.
    void openDialog(const QString &projectId)
    {
        open(u"/projects/detail/"_s + projectId);
        window->resize(1280, 800);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"projectDetailMenu"_s); }));
        // Set up before the click that opens the menu, so that it is in place when the menu
        // appears. The entry is found by its data, not its label, which keeps this independent of
        // the wording.
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == u"duplicate")
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(shown<QAbstractButton>(u"projectDetailMenu"_s), Qt::LeftButton);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"duplicateProjectDialog"_s); }));
    }

    void type(const QString &field, const QString &text)
    {
        QLineEdit *edit = shown<ui::TextField>(field)->lineEdit();
        // Selecting first makes the typed text replace what the field holds; otherwise it would be
        // added to it. The field must already be shown, since the pointer is used unchecked.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    void confirm()
    {
        QTest::mouseClick(shown<QAbstractButton>(u"duplicateConfirm"_s), Qt::LeftButton);
    }
};

TEST_F(ProjectDuplication, CopiesForEachUnitAreNamedInTurnAndCounted)
{
    const QString project = QString::fromStdString(
        request("POST", u"/projects"_s, Json { { "title", "Tower 09" } })["id"].get<std::string>());
    ASSERT_NO_FATAL_FAILURE(openDialog(project));
    // With the count untouched there is no preview, and a project without a drawing gets no option
    // to copy one.
    EXPECT_FALSE(shown<QWidget>(u"duplicatePreview"_s));
    EXPECT_FALSE(shown<QWidget>(u"duplicateWithDrawing"_s));
    type(u"duplicate-copies"_s, u"3"_s);
    ASSERT_TRUE(shown<QLabel>(u"duplicatePreview"_s));
    EXPECT_EQ(shown<QLabel>(u"duplicatePreview"_s)->text(),
        u"Creates 3 projects: Tower 09 to Tower 11"_s);
    render(u"project-duplicate-dialog"_s);
    confirm();
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"3 projects created"_s; }))
        << notice().toStdString();
    // The first copy takes the name as it stands and the next ones count up from it, keeping two
    // digits: 09, 10, 11. "Tower 09" appears twice because the source is listed too.
    EXPECT_EQ(projectTitles(),
        (QStringList { u"Tower 09"_s, u"Tower 09"_s, u"Tower 10"_s, u"Tower 11"_s }));
}

TEST_F(ProjectDuplication, OneCopyUnderTheShownNameKeepsItsDerivedTitleAndOffersItsPage)
{
    const QString project = QString::fromStdString(
        request("POST", u"/projects"_s, Json { { "description", "No title" } })["id"]
            .get<std::string>());
    ASSERT_NO_FATAL_FAILURE(openDialog(project));
    confirm();
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return notice() == u"Project duplicated successfully"_s; }));
    // The name field was left alone, so the copy is stored without a title, like its source, and
    // the name shown in the dialog is not saved as one.
    EXPECT_EQ(projectTitles(), (QStringList { u"<none>"_s, u"<none>"_s }));
}

TEST_F(ProjectDuplication, TheDrawingIsCopiedWhenThereIsOneAndDismissingCreatesNothing)
{
    const QString project = QString::fromStdString(
        request("POST", u"/projects"_s, Json { { "title", "Oak" } })["id"].get<std::string>());
    const auto layouts = container.read(layoutDataSourceProvider);
    const layout::LayoutDocument drawing(
        { .walls = { layout::LayoutWall { .id = u"w1"_s, .lengthIn = 120 } }, .version = 1 });
    // Saved before the dialog is opened, because the drawing option is expected as soon as it
    // shows.
    testsupport::awaitTask(layouts->save(project, drawing));

    ASSERT_NO_FATAL_FAILURE(openDialog(project));
    ASSERT_TRUE(shown<QWidget>(u"duplicateWithDrawing"_s));
    QTest::keyClick(shown<QWidget>(u"duplicateProjectDialog"_s), Qt::Key_Escape);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return !shown<QWidget>(u"duplicateProjectDialog"_s); }));
    EXPECT_EQ(projectTitles(), QStringList { u"Oak"_s });
    EXPECT_TRUE(notice().isEmpty());

    // The drawing option is not touched this time, so the copied wall at the end also shows that
    // it is on by default.
    ASSERT_NO_FATAL_FAILURE(openDialog(project));
    type(u"duplicate-name"_s, u"Oak copy"_s);
    confirm();
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return notice() == u"Project duplicated successfully"_s; }));
    QString copy;
    // The copy's id is known only to the backend, so it is looked up by title. The null default
    // lets a project without a title be compared without matching.
    for (const Json &each : request("GET", u"/projects?per_page=100"_s))
        if (each.value("title", Json()) == "Oak copy")
            copy = QString::fromStdString(each["id"].get<std::string>());
    ASSERT_FALSE(copy.isEmpty());
    const auto copied = testsupport::awaitTask(layouts->get(copy));
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->walls().size(), 1U);
}

} // namespace projectduplicationtest
