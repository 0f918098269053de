/*
 * Tests the statistics card in two ways: its static helpers, which turn figures into colours,
 * stars, rows, text and a layout choice, are called directly, mostly at the values where a result
 * changes, while built cards are searched by object name for what they hold. The figures for both
 * come from JSON read through ClientReviewStatistics::fromJson, so a change in that parsing shows
 * up here too. The parameterized test puts the card in a shown window, because its arrangement
 * depends on the width it really gets.
 */
#include "presentation/features/reviews/dashboard/review_statistics_card.h"

#include "core/theme/fixed_colors.h"
#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace reviewstatisticscardtest {

using RatingArea = ReviewStatisticsCard::RatingArea;

// The figures of a shop without reviews, as the stand-in gives them.
ClientReviewStatistics noStatistics()
{
    // The distribution is an empty object rather than five zero entries, so rows built from it
    // have to be filled in by distributionRows.
    return ClientReviewStatistics::fromJson(Json::parse(R"({
        "total": 0, "pending": 0, "average": 0, "nps": 0, "distribution": {},
        "google": {"invited": 0, "clicked": 0, "conversion_rate": 0},
        "invitations": {"total": 0, "pending": 0, "sent": 0, "completed": 0, "expired": 0},
        "conversion_rate": 0})"));
}

// The figures the stand-in gives the shop's 23 reviews.
ClientReviewStatistics shopStatistics()
{
    // The counts add up to the total, 15 + 5 + 2 + 0 + 1 = 23, but the rounded percentages add up
    // to 99.9. Tests below rely on both, so change the numbers together.
    return ClientReviewStatistics::fromJson(Json::parse(R"({
        "total": 23, "pending": 4, "average": 4.52, "nps": 61,
        "distribution": {"5": {"count": 15, "percentage": 65.2}, "4": {"count": 5, "percentage": 21.7},
                         "3": {"count": 2, "percentage": 8.7}, "2": {"count": 0, "percentage": 0},
                         "1": {"count": 1, "percentage": 4.3}},
        "google": {"invited": 12, "clicked": 7, "conversion_rate": 58.333},
        "invitations": {"total": 12, "pending": 2, "sent": 10, "completed": 7, "expired": 1},
        "conversion_rate": 58.3})"));
}

TEST(ReviewStatisticsFigures, TheNpsTakesTheColourOfItsBand)
{
    // Both ends of each band are listed: 50 to 100 is green, 0 to 49 amber and -100 to -1 red. A
    // comparison that left out its own limit would fail at 50 or at 0.
    const std::vector<std::pair<qint64, QRgb>> bands { { 100, fixedcolors::kGreen500 },
        { 50, fixedcolors::kGreen500 }, { 49, fixedcolors::kAmber500 },
        { 0, fixedcolors::kAmber500 }, { -1, fixedcolors::kRed500 },
        { -100, fixedcolors::kRed500 } };
    for (const auto &[nps, colour] : bands)
        EXPECT_EQ(ReviewStatisticsCard::npsColor(nps), colour) << nps;
}

TEST(ReviewStatisticsFigures, TheAverageFillsWholeStarsAndAHalfFromHalfway)
{
    using enum StarFill;
    // 4.4 leaves the fifth star empty and 4.5 half fills it. 4.5 and 0.5 are exact in binary, so
    // these cases hit the limit itself and not a value just beside it.
    const std::vector<std::pair<double, std::array<StarFill, 5>>> cases {
        { 0, { empty, empty, empty, empty, empty } },
        { 4.4, { full, full, full, full, empty } },
        { 4.5, { full, full, full, full, half } },
        { 4.52, { full, full, full, full, half } },
        { 5.0, { full, full, full, full, full } },
        { 0.5, { half, empty, empty, empty, empty } },
    };
    for (const auto &[average, stars] : cases)
        EXPECT_EQ(ReviewStatisticsCard::starsOf(average), stars) << average;
}

TEST(ReviewStatisticsFigures, TheSpreadRunsFromFiveStarsDownAndMissingRatingsAreEmpty)
{
    const QList<DistributionRow> rows = ReviewStatisticsCard::distributionRows(shopStatistics());
    // Stops the test here on a wrong size, since first() and last() must not be called on an empty
    // list.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.first().stars, 5);
    EXPECT_EQ(rows.first().count, 15);
    // The share is a fraction of one, while the data holds a percentage: 65.2 becomes 0.652.
    EXPECT_DOUBLE_EQ(rows.first().share, 0.652);
    EXPECT_EQ(rows.last().stars, 1);
    EXPECT_DOUBLE_EQ(rows.last().share, 0.043);
    // Here the sum is 0.652 + 0.217 + 0.087 + 0 + 0.043 = 0.999, which is 0.001 short of one and
    // within the tolerance.
    const double shares = std::accumulate(rows.cbegin(), rows.cend(), 0.0,
        [](double sum, const DistributionRow &row) { return sum + row.share; });
    // Five percentages rounded to one decimal each miss the whole by 0.25 at most.
    EXPECT_NEAR(shares, 1.0, 0.0025) << "the bars of all reviews fill one whole";

    ClientReviewStatistics withoutThree = shopStatistics();
    // Only five stars remain in the map. Rows run from five down, so index 2 is the three-star
    // row, which must still be there with zeros.
    withoutThree.distribution
        = RatingDistributionMap::fromJson(Json::parse(R"({"5": {"count": 2, "percentage": 100}})"));
    EXPECT_EQ(
        ReviewStatisticsCard::distributionRows(withoutThree).at(2), (DistributionRow { 3, 0, 0 }));

    // The expected row borrows its own star number, so this compares just the count and the share
    // with zero.
    for (const DistributionRow &row : ReviewStatisticsCard::distributionRows(noStatistics()))
        EXPECT_EQ(row, (DistributionRow { row.stars, 0, 0 })) << "no reviews, empty bars";
}

TEST(ReviewStatisticsFigures, TheConversionHasOneDecimalInTheUsersLanguage)
{
    // The value is already a percentage and is not multiplied by 100; the locale decides between
    // point and comma.
    EXPECT_EQ(ReviewStatisticsCard::percentText(12.345, QLocale(u"en_US"_s)), u"12.3%"_s);
    EXPECT_EQ(ReviewStatisticsCard::percentText(12.345, QLocale(u"pt_BR"_s)), u"12,3%"_s);
    // Thousands are not grouped: the text is 1234.5%, not 1,234.5%.
    EXPECT_EQ(ReviewStatisticsCard::percentText(1234.5, QLocale(u"en_US"_s)), u"1234.5%"_s);
    EXPECT_EQ(ReviewStatisticsCard::percentText(0, QLocale(u"es_ES"_s)), u"0,0%"_s);
}

// A mailed request that was rated converts, though nobody went on to Google.
TEST(ReviewStatisticsFigures, TheConversionIsTheShareOfMailedRequestsRated)
{
    // The two rates differ on purpose: Google's is 0 and the overall one 100. A card that showed
    // Google's rate would not give the 100.0% expected below.
    const ClientReviewStatistics statistics = ClientReviewStatistics::fromJson(Json::parse(R"({
        "total": 1, "pending": 0, "average": 5, "nps": 100,
        "distribution": {"5": {"count": 1, "percentage": 100}},
        "google": {"invited": 1, "clicked": 0, "conversion_rate": 0},
        "invitations": {"total": 1, "pending": 0, "sent": 0, "completed": 1, "expired": 0},
        "conversion_rate": 100})"));
    // The card is never shown here; the labels must exist once the constructor has run.
    ReviewStatisticsCard card(statistics);
    QWidget *figure = card.findChild<QWidget *>(u"reviewFigureConversion"_s);
    ASSERT_NE(figure, nullptr);
    QStringList texts;
    // Gathers the text of every label in the figure, so the test does not depend on which one
    // holds the number, and a failure prints them all.
    for (const QLabel *label : figure->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(u"100.0%"_s)) << texts.join(u" | ").toStdString();
}

TEST(ReviewStatisticsFigures, TheWidthChoosesTheArrangement)
{
    EXPECT_FALSE(ReviewStatisticsCard::isWide(899));
    EXPECT_TRUE(ReviewStatisticsCard::isWide(900));
    // Without reviews the width makes no difference, 800 and 200 give the same area. With reviews,
    // 300 is the first width that fits both parts side by side.
    const std::vector<std::tuple<qint64, int, RatingArea>> areas {
        { 0, 800, RatingArea::averageOnly }, { 0, 200, RatingArea::averageOnly },
        { 3, 300, RatingArea::sideBySide }, { 3, 299, RatingArea::stacked }
    };
    for (const auto &[total, width, area] : areas)
        EXPECT_EQ(ReviewStatisticsCard::ratingAreaFor(total, width), area) << total << " " << width;
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct ShownCase {
    const char *name;
    int width;
    // Picks the fixture: zero takes noStatistics, any other value shopStatistics, whose total is
    // 23.
    qint64 total;
    bool wide;
    // Empty when the card is wide, as the rating areas belong to the narrow arrangement.
    std::optional<RatingArea> area;
    bool spreadShown;
};

class ReviewStatisticsShown : public testing::TestWithParam<ShownCase> { };

// The card chooses by the width it is given, not the window's, and draws the spread beside the
// average wide whatever the number of reviews.
TEST_P(ReviewStatisticsShown, ByTheWidthItIsGiven)
{
    const ShownCase &c = GetParam();
    QWidget window;
    // Fixes the language to English, so the review counts compared at the end do not follow the
    // computer's locale.
    new LocalizationScope(&window, QLocale(QLocale::English));
    auto *layout = new QVBoxLayout(&window);
    ClientReviewStatistics statistics = c.total ? shopStatistics() : noStatistics();
    auto *card = new ReviewStatisticsCard(statistics);
    layout->addWidget(card);
    // The window is far wider than 900 in every case, so the narrow cases pass only if the card
    // goes by its own width.
    window.resize(1600, 800);
    window.show();
    // Set after the window is shown, so the card must also rearrange itself on a resize.
    card->setFixedWidth(c.width);
    ASSERT_TRUE(testsupport::waitUntil([&] { return card->width() == c.width; }));
    EXPECT_EQ(card->showsWide(), c.wide);
    EXPECT_EQ(card->shownRatingArea(), c.area);
    const auto spreads = card->findChildren<QWidget *>(u"reviewStatisticsDistribution"_s);
    // Hidden widgets are found by name as well, so it is visibility up to the window that counts,
    // and one visible spread is enough.
    EXPECT_EQ(std::count_if(spreads.cbegin(), spreads.cend(),
                  [](QWidget *each) { return each->isVisibleTo(each->window()); })
            > 0,
        c.spreadShown);
    const auto counts = card->findChildren<QLabel *>(u"reviewStatisticsCount"_s);
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last()->text(), c.total ? u"23 reviews"_s : u"0 reviews"_s);
}

// 900 and 899 stand on either side of the limit. 320 expects the stacked area although
// ratingAreaFor already gives side by side at 300, so the card's full width is not what decides
// there.
INSTANTIATE_TEST_SUITE_P(ReviewStatistics, ReviewStatisticsShown,
    testing::Values(ShownCase { "WideFrom900", 900, 23, true, std::nullopt, true },
        ShownCase { "WideWithoutReviews", 1000, 0, true, std::nullopt, true },
        ShownCase { "NarrowBelow900", 899, 23, false, RatingArea::sideBySide, true },
        ShownCase { "NarrowStacked", 320, 23, false, RatingArea::stacked, true },
        ShownCase { "NarrowWithoutReviews", 600, 0, false, RatingArea::averageOnly, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace reviewstatisticscardtest
