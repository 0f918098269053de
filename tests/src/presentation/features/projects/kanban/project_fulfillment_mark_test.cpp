/*
 * Checks the marks that a manufacturer's order puts on a project card: first the status, then the
 * open claims. The table compares the wording and tone of the marks in three languages. The last
 * test builds whole cards and checks that the marks reach only the project they are stored for.
 */
#include "presentation/common/projects/kanban_card/project_fulfillment_mark.h"
#include "presentation/common/projects/kanban_card/project_kanban_card.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectfulfillmentmarktest {

// Only the status and the number of open claims vary, as the expected marks depend on nothing else
// here.
ProjectFulfillment order(const QString &status, qint64 openClaims)
{
    ProjectFulfillment fulfillment;
    fulfillment.orderId = u"o1"_s;
    fulfillment.orderStatus = status;
    fulfillment.openClaims = openClaims;
    return fulfillment;
}

struct MarkCase {
    const char *name;
    const char *language;
    // Empty stands for a project without an order, which gets no marks at all.
    std::optional<ProjectFulfillment> fulfillment;
    // Each mark is its text followed by its tone, and the order of the list is part of the check.
    QList<StateMark> marks;
};

class ProjectFulfillmentMarkTest : public testing::TestWithParam<MarkCase> { };

TEST_P(ProjectFulfillmentMarkTest, StatusThenOpenClaims)
{
    const MarkCase &c = GetParam();
    const AppLocalizations l10n(QString::fromLatin1(c.language));
    EXPECT_EQ(ProjectFulfillmentMark(c.fulfillment, l10n).marks(), c.marks);
}

// Without open claims there is no second mark, rather than one that counts 0. One claim and
// several use different wording in each language. A status without a translation, "pending", is
// shown as it came, in the "drawing" tone.
INSTANTIATE_TEST_SUITE_P(Orders, ProjectFulfillmentMarkTest,
    testing::Values(MarkCase { "NoOrder", "en", std::nullopt, {} },
        MarkCase {
            "NoOpenClaims", "en", order(u"ordered"_s, 0), { { u"Ordered"_s, u"drawing"_s } } },
        MarkCase { "OneOpenClaim", "en", order(u"delivered"_s, 1),
            { { u"Delivered"_s, u"success"_s }, { u"1 open claim"_s, u"danger"_s } } },
        MarkCase { "SeveralOpenClaims", "en", order(u"in_transit"_s, 3),
            { { u"In transit"_s, u"warning"_s }, { u"3 open claims"_s, u"danger"_s } } },
        MarkCase { "UnknownStatusAsItStands", "en", order(u"pending"_s, 0),
            { { u"pending"_s, u"drawing"_s } } },
        MarkCase { "CancelledInPortuguese", "pt", order(u"cancelled"_s, 1),
            { { u"Cancelado"_s, u"danger"_s }, { u"1 reclamação aberta"_s, u"danger"_s } } },
        MarkCase { "SpanishPlural", "es", order(u"confirmed"_s, 2),
            { { u"Confirmado"_s, u"drawing"_s }, { u"2 reclamos abiertos"_s, u"danger"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

// The card takes the marks of its own project only, in a line of their own.
TEST(ProjectFulfillmentMarkOnCard, OnlyTheCardsOwnProjectGrowsByTheLine)
{
    const AppLocalizations l10n(u"en"_s);
    Project mine;
    mine.id = u"p1"_s;
    mine.title = u"Kitchen"_s;
    // A copy with another id: everything else that could change the height stays equal, so a
    // difference can come only from the marks.
    Project other = mine;
    other.id = u"p2"_s;
    KanbanCardPreferences prefs;
    prefs.fulfillment.insert(u"p1"_s, order(u"delivered"_s, 2));

    const DateTime now = *DateTime::parse(u"2026-11-01T07:30:00Z");
    const ProjectKanbanCard marked(mine, prefs, {}, l10n, now);
    const ProjectKanbanCard plain(other, prefs, {}, l10n, now);
    // One mark for the status and one for the claims; two claims still make a single mark.
    EXPECT_EQ(marked.layout().fulfillmentMarks.size(), 2);
    EXPECT_TRUE(plain.layout().fulfillmentMarks.isEmpty());
    // Both are measured at the same width, since the height of a card depends on it.
    EXPECT_GT(marked.heightForWidth(306), plain.heightForWidth(306));
}

} // namespace projectfulfillmentmarktest
