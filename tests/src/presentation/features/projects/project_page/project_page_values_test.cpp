/*
 * Checks small values behind the project page: dimension texts, the timeline's filter and stage
 * changes, the order to invoice next, and whether a note was changed. These are plain function
 * calls, with entry() and order() building the records they need. The colours of the timeline's
 * kinds are tested differently: a real timeline is shown in a window, grabbed as an image and
 * searched for coloured pixels.
 */
#include "presentation/features/projects/project_page/project_dimensions.h"
#include "presentation/features/projects/project_page/project_invoice_order.h"
#include "presentation/features/projects/project_page/project_notes_card.h"
#include "presentation/features/projects/project_page/project_timeline.h"

#include "l10n/localization_scope.h"

#include "support/colour_pixels.h"
#include "support/render_folder.h"
#include "support/wait.h"

#include <QImage>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectpagevaluestest {

struct DimensionCase {
    double centimetres;
    bool metric;
    const char *text;
};

class ProjectDimensionTexts : public testing::TestWithParam<DimensionCase> { };

TEST_P(ProjectDimensionTexts, readAsStoredOrInInches)
{
    const DimensionCase &c = GetParam();
    EXPECT_EQ(projectDimensionText(c.centimetres, c.metric), QString::fromUtf8(c.text));
}

// An inch is 2.54 cm, so 254 gives 100.0 and 100 gives 39.37. 0.5 is about 0.197 inches, which
// rounds to 0.20 and is written 0.2: a trailing zero goes, but one decimal stays.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectDimensionTexts,
    testing::Values(DimensionCase { 120, true, "120.0 cm" },
        DimensionCase { 99.5, true, "99.5 cm" }, DimensionCase { 254, false, "100.0 in" },
        DimensionCase { 100, false, "39.37 in" }, DimensionCase { 0.5, false, "0.2 in" }));

ProjectActivity entry(const QString &title, std::optional<QString> description = std::nullopt,
    std::optional<QString> userName = std::nullopt)
{
    ProjectActivity activity;
    activity.title = title;
    activity.description = std::move(description);
    if (userName) {
        User user;
        user.name = *userName;
        activity.user = user;
    }
    return activity;
}

struct FilterCase {
    const char *name;
    QString query;
    QStringList titles;
};

class TimelineFilter : public testing::TestWithParam<FilterCase> { };

TEST_P(TimelineFilter, matchesTitleDescriptionOrUser)
{
    const QList<ProjectActivity> activities { entry(u"Note added"_s),
        entry(u"Stage changed"_s, u"Moved after the visit"_s),
        entry(u"Quote sent"_s, std::nullopt, u"Ana Notely"_s), entry(u"File uploaded"_s) };
    QStringList titles;
    for (const ProjectActivity &activity : filteredActivities(activities, GetParam().query))
        titles.append(activity.title);
    EXPECT_EQ(titles, GetParam().titles);
}

// NOTE finds the quote through its user, Ana Notely, since its title lacks the word. The query is
// not trimmed: with its blank, "note " still matches "Note added" but no longer "Notely". Matches
// keep the order of the input.
INSTANTIATE_TEST_SUITE_P(Cases, TimelineFilter,
    testing::Values(
        FilterCase { "emptyKeepsAll", u""_s,
            { u"Note added"_s, u"Stage changed"_s, u"Quote sent"_s, u"File uploaded"_s } },
        FilterCase { "anyCaseInTitleOrUser", u"NOTE"_s, { u"Note added"_s, u"Quote sent"_s } },
        FilterCase { "description", u"visit"_s, { u"Stage changed"_s } },
        FilterCase { "trailingBlankCounts", u"note "_s, { u"Note added"_s } },
        FilterCase { "nothingMatches", u"invoice"_s, {} }),
    [](const auto &info) { return std::string(info.param.name); });

struct StagesCase {
    const char *name;
    const char *metadata;
    bool shown;
};

class TimelineStageChange : public testing::TestWithParam<StagesCase> { };

TEST_P(TimelineStageChange, needsBothStagesAsTexts)
{
    ProjectActivity activity = entry(u"Stage changed"_s);
    activity.type = ProjectActivityType::StageChange;
    activity.metadata = OpaqueJson(nlohmann::ordered_json::parse(GetParam().metadata));
    const auto stages = stageChangeStages(activity);
    EXPECT_EQ(stages.has_value(), GetParam().shown);
    // A failed EXPECT does not end the test, so the pair is read only if there is one.
    if (stages) {
        EXPECT_EQ(stages->first, u"Lead"_s);
        EXPECT_EQ(stages->second, u"Quoted"_s);
    }
}

// Both keys must be present and hold strings; a number, an array or a null document gives no
// stages.
INSTANTIATE_TEST_SUITE_P(Cases, TimelineStageChange,
    testing::Values(StagesCase { "both", R"({"from":"Lead","to":"Quoted"})", true },
        StagesCase { "noTo", R"({"from":"Lead"})", false },
        StagesCase { "notTexts", R"({"from":1,"to":["Quoted"]})", false },
        StagesCase { "notAnObject", R"(null)", false }),
    [](const auto &info) { return std::string(info.param.name); });

// An entry that no person made shows its kind by its colour: a rejected quote in red, a
// scheduled measurement in teal.
TEST(TimelineKinds, AnEntryWithoutAPersonIsDrawnInItsKindsColour)
{
    // Opaque colours as 0xAARRGGBB, the form that pixels have in the ARGB32 image below.
    constexpr QRgb kRejected = 0xFFA63A2B;
    constexpr QRgb kScheduled = 0xFF009688;
    struct Case {
        ProjectActivityType type;
        const char16_t *title;
        QRgb drawn;
        // The other case's colour, so a timeline that drew both kinds alike would fail.
        QRgb absent;
        const char16_t *picture;
    };
    for (const Case &c : { Case { ProjectActivityType::QuoteRejected, u"Quote rejected", kRejected,
                               kScheduled, u"rejected" },
             Case { ProjectActivityType::MeasurementScheduled, u"Measurement scheduled", kScheduled,
                 kRejected, u"measurement" } }) {
        QWidget window;
        LocalizationScope scope(&window, QLocale(QLocale::English));
        // No layout manages the timeline, so it gets the window's size by hand; as the window's
        // child it is deleted with it.
        auto *timeline = new ProjectTimeline(&window);
        ProjectActivity activity = entry(QString::fromUtf16(c.title));
        activity.type = c.type;
        timeline->setActivities({ activity });
        window.resize(500, 240);
        timeline->resize(500, 240);
        window.show();
        ASSERT_TRUE(testsupport::settleWindow(window));
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(testsupport::pixelsOfColour(image, c.drawn), 10)
            << QString::fromUtf16(c.title).toStdString();
        EXPECT_EQ(testsupport::pixelsOfColour(image, c.absent), 0)
            << QString::fromUtf16(c.title).toStdString();
        // The colour checks above do not stop the test, so the picture is written even when they
        // fail.
        image.save(testsupport::renderFolder() + u"/project-timeline-"_s
            + QString::fromUtf16(c.picture) + u".png"_s);
    }
}

Order order(const QString &id, OrderStatus status, double total, QList<InvoiceStatus> invoices)
{
    Order made;
    made.id = id;
    made.status = status;
    made.total = total;
    for (InvoiceStatus each : invoices) {
        Invoice invoice;
        invoice.status = each;
        // Each invoice covers the order's whole total, so one that is not cancelled leaves nothing
        // to bill.
        invoice.total = total;
        made.invoices.append(invoice);
    }
    return made;
}

TEST(ProjectInvoiceOrder, skipsCancelledAndInvoicedOrders)
{
    EXPECT_EQ(orderToInvoice({}), std::nullopt);
    const QList<Order> orders { order(u"1"_s, OrderStatus::Cancelled, 100, {}),
        order(u"2"_s, OrderStatus::Active, 100, { InvoiceStatus::Sent }),
        order(u"3"_s, OrderStatus::Active, 100, { InvoiceStatus::Cancelled }),
        order(u"4"_s, OrderStatus::Active, 100, {}) };
    // Order 1 is cancelled and order 2 has a sent invoice. Order 3's only invoice is cancelled, so
    // it counts as not invoiced and, standing before 4, is the one chosen.
    EXPECT_EQ(orderToInvoice(orders), u"3"_s);
    EXPECT_EQ(orderToInvoice(orders.first(2)), std::nullopt);
}

} // namespace projectpagevaluestest

namespace projectpagevaluestest {

struct NoteCase {
    std::optional<QString> stored;
    QString edited;
    bool changed;
};

TEST(ProjectNoteChange, comparesTrimmedTexts)
{
    // An absent note equals an empty or blank one, and blanks around the text do not count: " Oak
    // " against "Oak" is no change, while clearing "Oak" is one.
    const QList<NoteCase> cases { { std::nullopt, u""_s, false }, { std::nullopt, u"  "_s, false },
        { u" Oak "_s, u"Oak"_s, false }, { u"Oak"_s, u""_s, true },
        { u"Oak"_s, u"Oak doors"_s, true }, { u"   "_s, u""_s, false } };
    for (const NoteCase &c : cases)
        EXPECT_EQ(projectNoteChanged(c.stored, c.edited), c.changed)
            << c.stored.value_or(u"(none)"_s).toStdString() << " -> " << c.edited.toStdString();
}

} // namespace projectpagevaluestest
