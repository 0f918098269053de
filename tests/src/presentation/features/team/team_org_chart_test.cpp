/*
 * Checks the organisation chart from both ends: the tree of facilities, departments and roles,
 * built from plain member lists without a widget, and the chart widget that shows it. The static
 * rules for height and tilt are called directly, while zoom, fit, folding and pictures need a
 * chart that is on screen. The ChartView fixture owns the chart, and building a new one destroys
 * the one before, so pointers from an earlier makeChart() end there. The picture test also sets
 * credentials in a cache shared by the whole process and clears them again at its end.
 */
#include "presentation/features/team/org_chart/team_org_chart.h"
#include "presentation/features/team/org_chart/team_org_tree.h"

#include "presentation/common/widgets/images/network_image_cache.h"

#include "support/png_bytes.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include "ui/network_image_loader.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace teamorgcharttest {

// Ids are derived from the names, so "shop" and "Shop" become the facilities "f-shop" and
// "f-Shop". A missing name leaves both the name and the id empty, which is how a member without a
// facility or department is made.
TeamMember member(const QString &id, TeamRole role, std::optional<QString> facility = {},
    std::optional<QString> department = {})
{
    TeamMember each;
    each.id = id;
    each.userId = id;
    each.role = role;
    each.facilityName = facility;
    each.facilityId = facility ? std::optional(u"f-"_s + *facility) : std::nullopt;
    each.departmentName = department;
    each.departmentId = department ? std::optional(u"d-"_s + *department) : std::nullopt;
    each.user = TeamMemberUser { .id = id, .name = u"Member "_s + id, .email = id + u"@x.com"_s };
    return each;
}

TEST(TeamOrgTree, PutsTheUnassignedFirstAndSortsFacilitiesByName)
{
    // Three members share shop and Cut, one has a facility but no department, and the owner has
    // neither. The owner comes second, so the order of the list alone can't put the unassigned
    // first.
    const QList<TeamMember> members { member(u"1"_s, TeamRole::Sales, u"shop"_s, u"Cut"_s),
        member(u"2"_s, TeamRole::Owner), member(u"3"_s, TeamRole::Sales, u"Shop"_s),
        member(u"4"_s, TeamRole::Finance, u"shop"_s, u"Cut"_s),
        member(u"5"_s, TeamRole::Sales, u"shop"_s, u"Cut"_s) };
    const QList<TeamOrgTree::Facility> tree = TeamOrgTree::build(members);
    QStringList facilities;
    for (const auto &facility : tree)
        facilities.append(facility.key);
    // "Shop" and "shop" stay two facilities, and the capital sorts first, as it does when
    // character codes are compared.
    EXPECT_EQ(facilities, QStringList({ TeamOrgTree::kUnassigned, u"Shop"_s, u"shop"_s }));
    EXPECT_EQ(tree.first().departments.first().key, TeamOrgTree::kNoDepartment);
    const TeamOrgTree::Department &cut = tree.at(2).departments.first();
    ASSERT_EQ(cut.roles.size(), 2);
    // Roles keep their first appearance, members their order.
    EXPECT_EQ(cut.roles.at(0).first, TeamRole::Sales);
    // Members 1 and 5 are in Sales with the Finance member 4 between them in the list: roles
    // gather all their members, not just neighbours.
    EXPECT_EQ(cut.roles.at(0).second.size(), 2);
    EXPECT_EQ(cut.roles.at(0).second.at(1).id, u"5"_s);
    // The facility's count adds up its roles: two in Sales and one in Finance.
    EXPECT_EQ(tree.at(2).count(), 3);
    EXPECT_EQ(cut.firstMember()->id, u"1"_s);
}

TEST(TeamOrgTree, FoldsRoleNodesOfTeamsAboveTwelveUnlessTheUserUnfoldedThem)
{
    // The key holds the facility and the department as well as the role, so folding a role in one
    // department leaves the same role in another alone.
    const QString role = TeamOrgTree::roleKey(u"shop"_s, u"Cut"_s, TeamRole::FacilityManager);
    EXPECT_EQ(role, u"role_shop_Cut_facilityManager"_s);
    // With no stored choice the size of the team decides: 12 is still open, 13 is folded.
    EXPECT_TRUE(TeamOrgTree::isExpanded({}, role, 12));
    EXPECT_FALSE(TeamOrgTree::isExpanded({}, role, 13));
    // Size folds role nodes only; a facility stays open at 13.
    EXPECT_TRUE(TeamOrgTree::isExpanded({}, TeamOrgTree::facilityKey(u"shop"_s), 13));
    // A stored choice wins in both directions: it opens a role in a team of 30 and closes the
    // company in a team of 2.
    EXPECT_TRUE(TeamOrgTree::isExpanded({ { role, true } }, role, 30));
    EXPECT_FALSE(TeamOrgTree::isExpanded({ { u"company"_s, false } }, u"company"_s, 2));
}

TEST(TeamOrgChart, TakesSeventyPercentOfTheWindowBetween360And700)
{
    // 720 gives 504 and 1000 gives 700 exactly, while 514 gives 359.8, which ends at 360. 70% of
    // 400 is 280, raised to 360, and 70% of 1600 is 1120, cut to 700.
    const std::pair<int, int> cases[] { { 400, 360 }, { 514, 360 }, { 720, 504 }, { 1000, 700 },
        { 1600, 700 } };
    for (const auto &[window, chart] : cases)
        EXPECT_EQ(TeamOrgChart::areaHeight(window), chart) << window;
}

TEST(TeamOrgChart, TiltsBackAboutTheBottomCentreAndForwardAboutTheTop)
{
    const QRectF bounds(0, 0, 400, 200);
    EXPECT_TRUE(TeamOrgChart::tiltMatrix(0, bounds).isIdentity());
    const QTransform back = TeamOrgChart::tiltMatrix(1, bounds);
    // A projective transform divides by a depth while mapping, which is why the pivots below are
    // compared with a tolerance and not for equality.
    EXPECT_EQ(back.type(), QTransform::TxProject);
    // The pivot stays put; the top edge recedes and narrows.
    const QPointF bottom = back.map(QPointF(200, 200));
    EXPECT_NEAR(bottom.x(), 200, 1e-9);
    EXPECT_NEAR(bottom.y(), 200, 1e-9);
    const QPointF topLeft = back.map(QPointF(0, 0));
    EXPECT_GT(topLeft.y(), 0);
    EXPECT_GT(topLeft.x(), 0);
    const QTransform forward = TeamOrgChart::tiltMatrix(-1, bounds);
    const QPointF top = forward.map(QPointF(200, 0));
    EXPECT_NEAR(top.y(), 0, 1e-9);
    // Tilted forward, the top edge is the pivot, so it is the bottom edge that recedes, up from
    // 200.
    EXPECT_LT(forward.map(QPointF(200, 200)).y(), 200);
}

class ChartView : public testing::Test {
protected:
    // The members are dealt over four shops by i % 4, so 24 members give six to each shop and 3
    // members give three shops with one each. Queued work runs after show(), so the chart is laid
    // out before a test measures it. The fixture keeps ownership of the returned pointer.
    TeamOrgChart *makeChart(int members, QSize size)
    {
        TeamOrgChart::Args args;
        for (int i = 0; i < members; ++i)
            args.members.append(member(QString::number(i), TeamRole::Sales,
                u"Shop "_s + QString::number(i % 4), u"Dept"_s));
        args.companyName = u"Oak"_s;
        chart = std::make_unique<TeamOrgChart>(AppLocalizations(u"en"_s), std::move(args));
        chart->resize(size);
        chart->show();
        testsupport::runQueuedWork();
        return chart.get();
    }
    std::unique_ptr<TeamOrgChart> chart;
};

TEST_F(ChartView, ZoomStaysWithinItsScales)
{
    TeamOrgChart *view = makeChart(3, QSize(900, 600));
    view->fitToViewport();
    // Twenty steps of 1.25 multiply the scale by about 87, which reaches the upper limit from the
    // fitted scale. The forty steps of 0.8 below divide by about 7500 and cross the whole range
    // down.
    for (int i = 0; i < 20; ++i)
        view->zoomBy(1.25);
    EXPECT_NEAR(view->scale(), TeamOrgChart::kMaxScale, 1e-9);
    const QTransform atTop = view->viewTransform();
    // At the limit the whole transform must stay equal, not just the scale: a step that still
    // moved the origin would make the chart drift with each press.
    view->zoomBy(1.25);
    EXPECT_EQ(view->viewTransform(), atTop);
    for (int i = 0; i < 40; ++i)
        view->zoomBy(0.8);
    EXPECT_NEAR(view->scale(), TeamOrgChart::kMinScale, 1e-9);
    const QTransform atBottom = view->viewTransform();
    view->zoomBy(0.8);
    EXPECT_EQ(view->viewTransform(), atBottom);
}

TEST_F(ChartView, FitsALargeChartAndNeverEnlargesASmallOne)
{
    TeamOrgChart *small = makeChart(1, QSize(1600, 1000));
    // Zooming first gives the fit something to undo; otherwise a fit that did nothing could pass.
    small->zoomBy(1.25);
    small->fitToViewport();
    EXPECT_NEAR(small->scale(), 1.0, 1e-9);
    // This replaces the first chart, so `small` must not be used from here on.
    TeamOrgChart *wide = makeChart(24, QSize(900, 600));
    wide->fitToViewport();
    const QSizeF content = wide->contentSize();
    // The test means something only if the chart is wider than its view; otherwise the expected
    // scale could simply be 1.
    ASSERT_GT(content.width(), 900);
    const qreal whole = std::clamp(
        std::min(900 / content.width(), 600 / content.height()), TeamOrgChart::kMinScale, 1.0);
    // The room beside or above the zoom controls: here the chart fits above them at full width.
    EXPECT_NEAR(wide->scale(), whole, 1e-6);
    TeamOrgChart *tall = makeChart(24, QSize(900, 360));
    tall->fitToViewport();
    EXPECT_LT(tall->scale(),
        std::min(900 / tall->contentSize().width(), 360 / tall->contentSize().height()))
        << "the controls' room makes it smaller";
}

// After a fit the zoom controls in the corner cover no part of the chart, wide or narrow.
TEST_F(ChartView, AFitLeavesTheZoomControlsTheirCorner)
{
    const struct {
        int members;
        QSize size;
    } cases[] = { { 24, QSize(900, 600) }, { 24, QSize(450, 700) }, { 5, QSize(1280, 500) },
        { 1, QSize(1600, 1000) } };
    for (const auto &c : cases) {
        TeamOrgChart *view = makeChart(c.members, c.size);
        view->fitToViewport();
        const auto *controls = view->findChild<QWidget *>(u"teamOrgChartControls"_s);
        ASSERT_NE(controls, nullptr);
        // Taking a pixel off each side lets rounded edges touch the view or the controls without
        // counting as an overlap.
        const QRectF shown = view->shownContent().adjusted(1, 1, -1, -1); // whole pixels
        EXPECT_TRUE(QRectF(view->rect()).contains(shown)) << c.members << " in " << c.size.width();
        EXPECT_FALSE(shown.intersects(QRectF(controls->geometry())))
            << c.members << " in " << c.size.width();
    }
}

TEST_F(ChartView, AFoldedNodeDropsItsChildren)
{
    TeamOrgChart *view = makeChart(2, QSize(900, 600));
    const QSizeF unfolded = view->contentSize();
    // No queued work runs before the checks below, so toggle() has to update the content size
    // itself.
    view->toggle(u"company"_s);
    EXPECT_FALSE(view->isExpanded(u"company"_s));
    EXPECT_LT(view->contentSize().height(), unfolded.height());
}

// A teammate's picture is fetched only from the files the program's own backend stores: one a
// member pointed at another site (a tracking pixel) is never asked for, and the card shows the
// initials instead.
TEST_F(ChartView, FetchesTeammatesPicturesOnlyFromTheBackendsStoredFiles)
{
    testsupport::ScriptedServer backend;
    testsupport::ScriptedServer tracker;
    const QByteArray png = testsupport::filledPng(Qt::darkCyan, QSize(8, 8));
    const QString stored = u"/api/v1/storage/files/0a1b2c3d4e5f60718293a4b5c6d7e8f9.png"_s;
    backend.script("GET", stored, testsupport::ScriptedReply::bytes(200, png, "image/png"));
    tracker.script(
        "GET", u"/pixel.png"_s, testsupport::ScriptedReply::bytes(200, png, "image/png"));
    // The origin tells the cache which server is the program's own. It is set before the chart
    // exists, because showing the chart starts the picture requests.
    networkImageCache().setCredentials(
        { .origin = backend.url(u"/api/v1"_s), .authorization = {} });

    TeamOrgChart::Args args;
    args.members.append(member(u"1"_s, TeamRole::Owner));
    args.members.append(member(u"2"_s, TeamRole::Sales));
    args.members[0].user->avatar = backend.url(stored).toString();
    args.members[1].user->avatar = tracker.url(u"/pixel.png"_s).toString();
    args.companyName = u"Oak"_s;
    chart = std::make_unique<TeamOrgChart>(AppLocalizations(u"en"_s), std::move(args));
    chart->resize(900, 600);
    chart->show();
    // The backend's request comes first: it proves that pictures are being loaded, so the
    // tracker's silence afterwards means something.
    EXPECT_TRUE(backend.waitForRequests(1));
    // That nothing is asked can only be seen over time, hence 300 ms of watching. Both checks are
    // EXPECT and not ASSERT, so a failure still reaches the line that clears the credentials.
    EXPECT_TRUE(testsupport::holdsFor(
        [&] { return tracker.requests().isEmpty(); }, std::chrono::milliseconds(300)));
    networkImageCache().setCredentials({});
}

} // namespace teamorgcharttest
