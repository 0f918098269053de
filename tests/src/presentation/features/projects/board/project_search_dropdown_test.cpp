/*
 * Checks the project search dropdown by putting text into its field, pausing, and comparing the
 * listed projects with local data and scripted backend replies. A parameterized test runs typing
 * sequences, because the outcome depends on whether a reply still belongs to the text in the
 * field. Further tests cover the matching functions without a widget and the choice of a result by
 * mouse. The widget tests share one fixture, which loads the project provider before it builds the
 * dropdown.
 */
#include "../../../common/projects/crm_state_fixture.h"

#include "presentation/common/projects/board_views/project_search_dropdown.h"
#include "presentation/common/projects/board_views/project_search_matching.h"
#include "presentation/common/projects/board_views/project_search_result_row.h"
#include "presentation/common/projects/board_views/project_search_results_layer.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/widgets/fields/search_field.h"

#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace projectsearchdropdowntest {

using crmstatetest::answer;
using crmstatetest::CrmStateTest;
using crmstatetest::failure;
using crmstatetest::idsOf;
using crmstatetest::project;
using crmstatetest::Step;

Project titled(const QString &id, const QString &title)
{
    Project p = project(id);
    p.title = title;
    return p;
}

PaginatedProjects page(QList<Project> projects)
{
    return PaginatedProjects { std::move(projects), 1, 1, 0 };
}

/// One keystroke's effect: the field's whole text, then a pause, or a wait until that many
/// requests have been sent.
struct Typed {
    QString text;
    int pauseMs;
    // The default of -1 turns the wait for requests off; a value from 0 up is the count to wait
    // for.
    qsizetype untilRequests = -1;
};

struct SearchCase {
    const char *name;
    QList<Typed> typing;
    QList<Step> replies;
    QStringList shown;
    qsizetype requests;
    bool listOpen = true;
    /// Whether the loader still shows (a search is due or unanswered).
    bool searching = false;
};

class ProjectSearchDropdownTest : public CrmStateTest,
                                  public testing::WithParamInterface<SearchCase> {
protected:
    void SetUp() override
    {
        // The matches that need no backend come from these two projects, so they have to be loaded
        // before a test types. For "kit" that gives k1 and leaves b1 out.
        container.overrideWithValue(allProjectsProvider,
            QList<Project> { titled(u"k1"_s, u"Kitchen one"_s), titled(u"b1"_s, u"Bath"_s) });
        keep(allProjectsProvider);
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return container.read(allProjectsProvider).hasValue(); }));
        window.resize(600, 500);
        // The callback records the id, so a test can see both that a choice was made and which
        // one. The window is the parent and deletes the dropdown.
        dropdown = new ProjectSearchDropdown(
            container, [&](const Project &p) { chosen.append(p.id); }, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(dropdown);
        layout->addStretch(1);
        window.show();
    }

    [[nodiscard]] QStringList shownIds() const
    {
        QStringList ids;
        for (const Project &p : dropdown->results())
            ids.append(p.id);
        return ids;
    }

    // Members are destroyed in reverse order: the scope goes before the window it refers to, and
    // both go before the container in the base class.
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    ProjectSearchDropdown *dropdown = nullptr;
    QStringList chosen;
};

TEST_P(ProjectSearchDropdownTest, MergesOnlyRepliesForTheTextShown)
{
    const SearchCase &c = GetParam();
    // The replies have to be in place before the first text is set, as a request may go out during
    // the pause that follows.
    source->script("getProjectsPaginated", c.replies);
    for (const Typed &typed : c.typing) {
        dropdown->field()->setText(typed.text);
        if (typed.untilRequests >= 0) {
            // The count must be met exactly; an extra request makes the wait fail instead of
            // passing unnoticed.
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return source->count(u"getProjectsPaginated"_s) == typed.untilRequests; }));
        }
        QTest::qWait(typed.pauseMs);
    }
    EXPECT_EQ(shownIds(), c.shown);
    EXPECT_EQ(source->count(u"getProjectsPaginated"_s), c.requests);
    EXPECT_EQ(dropdown->resultsLayer() != nullptr, c.listOpen);
    EXPECT_EQ(dropdown->isSearching(), c.searching);
}

// In the extended-text case "ki" sends request 1, then "kit" replaces it and the state is read 150
// ms later. The reply with "late" has been dropped, k1 still matches locally, and the search for
// "kit" is yet to be sent, so the count stays 1 and the loader shows. With "kit " after "kit" the
// reply remains current, and r1 is added behind k1.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectSearchDropdownTest,
    testing::Values(
        SearchCase { "LocalFirstThenBackendOnlyMatchesInItsOrder", { { u"kit"_s, 500 } },
            { answer(page({ titled(u"r2"_s, u"x"_s), titled(u"k1"_s, u"Kitchen one"_s),
                         titled(u"r1"_s, u"y"_s) }),
                50) },
            { u"k1"_s, u"r2"_s, u"r1"_s }, 1 },
        SearchCase { "ReplyForATextSinceExtendedIsDropped",
            { { u"ki"_s, 0, 1 }, { u"kit"_s, 150 } },
            { answer(page({ titled(u"late"_s, u"x"_s) }), 100) }, { u"k1"_s }, 1, true, true },
        SearchCase { "ReplyWhileOnlyABlankWasAddedIsMerged",
            { { u"kit"_s, 0, 1 }, { u"kit "_s, 150 } },
            { answer(page({ titled(u"r1"_s, u"x"_s) }), 100) }, { u"k1"_s, u"r1"_s }, 1 },
        SearchCase { "NothingLocalWaitsForTheBackend", { { u"zzz"_s, 500 } },
            { answer(page({ titled(u"r1"_s, u"x"_s) }), 50) }, { u"r1"_s }, 1 },
        SearchCase { "NothingAnywhereAfterAFailure", { { u"zzz"_s, 500 } }, { failure() }, {}, 1 },
        SearchCase { "TypedAndDeletedWithinThePauseAsksNothing",
            { { u"k"_s, 100 }, { QString(), 400 } }, {}, {}, 0, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Matching ignores case and looks at the client's name and the account name as well as the title.
// A blank typed after "kit" counts as part of the substring, so nothing matches, while the check
// for a current reply disregards blanks around the field's text.
TEST(ProjectSearchMatching, IsAPlainSubstringWithoutTrimming)
{
    Project withClient = project(u"c"_s);
    Client client;
    client.name = u"Ana Kitano"_s;
    withClient.client = client;
    Project byAccount = project(u"a"_s);
    byAccount.accountName = u"KITSCH LLC"_s;
    const QList<Project> all { withClient, byAccount, titled(u"t"_s, u"Bath"_s) };
    EXPECT_EQ(idsOf(localProjectMatches(all, u"kit"_s)), (QStringList { u"c"_s, u"a"_s }));
    EXPECT_TRUE(localProjectMatches(all, u"kit "_s).isEmpty());
    EXPECT_TRUE(searchReplyIsCurrent(u" kit "_s, u"kit"_s));
    EXPECT_FALSE(searchReplyIsCurrent(u"kitc"_s, u"kit"_s));
}

// Its own suite name lets a plain TEST_F reuse the set-up. Such a test has no parameter, so
// GetParam() must not be called in it.
class ProjectSearchChoice : public ProjectSearchDropdownTest { };

TEST_F(ProjectSearchChoice, ClickingAResultChoosesItClearsTheFieldAndCloses)
{
    // The backend's answer is empty, so the row for k1 can come from the local projects alone.
    source->script("getProjectsPaginated", { answer(page({}), 10) });
    dropdown->field()->lineEdit()->setFocus();
    QTest::keyClicks(dropdown->field()->lineEdit(), u"kit"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dropdown->isSearching(); }));
    auto *row = dropdown->resultsLayer()->findChild<ProjectSearchResultRow *>(
        u"projectSearchResult_k1"_s);
    ASSERT_NE(row, nullptr);
    // The field loses the focus with the press; the click still counts.
    dropdown->field()->lineEdit()->clearFocus();
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !chosen.isEmpty(); }));
    EXPECT_EQ(chosen, QStringList { u"k1"_s });
    EXPECT_TRUE(dropdown->field()->text().isEmpty());
    EXPECT_EQ(dropdown->resultsLayer(), nullptr);
}

} // namespace projectsearchdropdowntest
