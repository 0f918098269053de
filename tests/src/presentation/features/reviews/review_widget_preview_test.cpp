/*
 * Tests the values behind the widget preview without building a widget: the colours for a theme,
 * the reviews chosen for display and the Maps link of a place. The current time and the language
 * are passed in as fixed constants, so sample dates and texts come out the same on every run.
 */
#include "presentation/features/reviews/settings/review_widget_preview.h"

#include "presentation/features/reviews/settings/google_place_selector.h"

#include "l10n/app_localizations.h"

#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reviewwidgetpreviewtest {

const AppLocalizations kEnglish(u"en"_s);
// The zone is named so that the days counted back from here do not depend on the computer's own
// zone.
const QDateTime kNow(
    QDate(2026, 11, 2), QTime(15, 30), QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));

// Colours are written as 0xAARRGGBB, and rgba() includes the alpha, so an opaque colour needs the
// leading FF.
struct ColorCase {
    const char *name;
    const char *theme;
    bool applicationDark;
    QRgb background;
    QRgb card;
    QRgb text;
};

class PanelColors : public testing::TestWithParam<ColorCase> { };

TEST_P(PanelColors, FollowTheChosenThemeAndForAutoTheApplication)
{
    const ReviewWidgetColors colors
        = ReviewWidgetColors::of(QString::fromLatin1(GetParam().theme), GetParam().applicationDark);
    EXPECT_EQ(colors.background.rgba(), GetParam().background);
    EXPECT_EQ(colors.card.rgba(), GetParam().card);
    EXPECT_EQ(colors.text.rgba(), GetParam().text);
}

// The fixed themes are paired with the opposite application setting, dark with false and light
// with true, so a palette that followed the application would fail. Only "auto" follows it, and an
// unknown theme gets the light colours even in a dark application.
INSTANTIATE_TEST_SUITE_P(Cases, PanelColors,
    testing::Values(ColorCase { "dark", "dark", false, 0xFF172536, 0xFF424242, 0xFFFFFFFF },
        ColorCase { "autoInDark", "auto", true, 0xFF172536, 0xFF424242, 0xFFFFFFFF },
        ColorCase { "autoInLight", "auto", false, 0xFFFFFFFF, 0xFFFAFAFA, 0xFF151D27 },
        ColorCase { "lightInDark", "light", true, 0xFFFFFFFF, 0xFFFAFAFA, 0xFF151D27 },
        ColorCase { "unknown", "sepia", true, 0xFFFFFFFF, 0xFFFAFAFA, 0xFF151D27 }),
    [](const auto &info) { return std::string(info.param.name); });

// Builds a review dated `number` days before kNow, so a higher number is an older review.
ClientReview featured(int number, std::optional<QString> name, std::optional<QString> comment)
{
    ClientReview review;
    review.id = QString::number(number);
    // Keeps the rating within 1 to 5: number 4 gives 5 and number 5 gives 1.
    review.rating = 1 + number % 5;
    review.clientName = std::move(name);
    review.comment = std::move(comment);
    // Milliseconds are multiplied by 1000 because the constructor takes microseconds.
    review.createdAt = DateTime::fromMicrosecondsSinceEpoch(
        kNow.addDays(-number).toMSecsSinceEpoch() * 1000, true);
    return review;
}

TEST(PreviewReviewsShown, WithoutFeaturedReviewsThreeSamplesGoBackThreeSevenAndFourteenDays)
{
    // No list at all and a list that is present but empty must both lead to the samples.
    for (const auto &featuredList : { std::optional<QList<ClientReview>>(),
             std::optional<QList<ClientReview>>(QList<ClientReview> {}) }) {
        const PreviewReviews shown = PreviewReviews::of(featuredList, 5, kNow, kEnglish);
        EXPECT_TRUE(shown.samples);
        ASSERT_EQ(shown.reviews.size(), 3);
        QList<qint64> ratings;
        QList<qint64> daysBack;
        for (const PreviewReview &review : shown.reviews) {
            ratings.append(review.rating);
            daysBack.append(review.date->daysTo(kNow));
        }
        EXPECT_EQ(ratings, (QList<qint64> { 5, 5, 4 }));
        EXPECT_EQ(daysBack, (QList<qint64> { 3, 7, 14 }));
        EXPECT_EQ(
            shown.reviews.first().comment, u"Excellent work! The kitchen turned out perfect."_s);
    }
    // The maximum limits the samples too: two of the three remain.
    EXPECT_EQ(PreviewReviews::of(std::nullopt, 2, kNow, kEnglish).reviews.size(), 2);
}

TEST(PreviewReviewsShown, TheFirstFeaturedUpToTheMaximumInTheOrderReceived)
{
    QList<ClientReview> reviews;
    // Eight reviews exceed the maximum of five, so the cut is really exercised.
    for (int number = 1; number <= 8; ++number)
        reviews.append(featured(number, u"Cliente %1"_s.arg(number), u"Ótimo"_s));
    // Index 1 is review number 2, which then shows as Anonymous; index 2 is number 3, which keeps
    // its place with an empty comment. Neither is skipped, so index 4 is still Cliente 5.
    reviews[1].clientName.reset();
    reviews[2].comment = u""_s;
    const PreviewReviews shown = PreviewReviews::of(reviews, 5, kNow, kEnglish);
    EXPECT_FALSE(shown.samples);
    ASSERT_EQ(shown.reviews.size(), 5);
    EXPECT_EQ(shown.reviews.at(0).name, u"Cliente 1"_s);
    EXPECT_EQ(shown.reviews.at(1).name, u"Anonymous"_s);
    EXPECT_TRUE(shown.reviews.at(2).comment.isEmpty());
    EXPECT_EQ(shown.reviews.at(4).name, u"Cliente 5"_s);
}

TEST(GoogleMapsPlaceLink, ThePlaceIdIsOneQueryValueOfTheMapsAddress)
{
    // The second id holds characters that structure a URL: unescaped, & would start another query
    // item and # a fragment. The third adds spaces and an accent.
    for (const QString &placeId :
        { u"ChIJN1t_tDeuEmsRUsoyG83frY4"_s, u"x&q=evil#frag?/../"_s, u"São José 42"_s }) {
        const QUrl link = googleMapsPlaceLink(placeId);
        EXPECT_EQ(link.scheme(), u"https"_s);
        EXPECT_EQ(link.host(), u"www.google.com"_s);
        EXPECT_EQ(link.path(), u"/maps/place/"_s);
        EXPECT_FALSE(link.hasFragment()) << link.toString().toStdString();
        const QUrlQuery query(link);
        ASSERT_EQ(query.queryItems().size(), 1) << link.toString().toStdString();
        // Decoding the value in full must give back the id exactly as it went in, after the
        // place_id: prefix.
        EXPECT_EQ(query.queryItemValue(u"q"_s, QUrl::FullyDecoded), u"place_id:"_s + placeId);
    }
}

} // namespace reviewwidgetpreviewtest
