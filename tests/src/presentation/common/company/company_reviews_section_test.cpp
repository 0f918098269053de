/*
 * Checks the company's reviews section by finding its child widgets by object name and comparing
 * their texts. The fixture puts a fake review source and a manual clock into the container, so a
 * test fills the source first, then calls open(), and then looks at the section. The relative age
 * text is also tested on its own, by calling reviewAge with two times and a language. Both halves
 * count from the same fixed kNow, so expected ages do not depend on the day of the run.
 */
#include "presentation/common/company/company_reviews_section.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/reviews/company_reviews_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/review_age.h"

#include "../widgets/fake_company_reviews.h"

#include "support/text_contrast.h"
#include "support/wait.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companyreviewssectiontest {

using companyreviewstest::FakeCompanyReviews;

const QDateTime kNow(QDate(2026, 12, 18), QTime(12, 0), Qt::UTC);

Review review(int number, bool approved = true)
{
    Review review;
    review.id = QString::number(number);
    review.rating = 4;
    review.comment = u"Comment %1"_s.arg(number);
    review.isApproved = approved;
    // Three hours before kNow, hence the "3 hours ago" expected on a card. QDateTime gives
    // milliseconds and the factory takes microseconds, hence the factor of 1000.
    review.createdAt = DateTime::fromMicrosecondsSinceEpoch(
        kNow.addSecs(-3 * 3600).toMSecsSinceEpoch() * 1000, true);
    review.reviewer
        = ReviewCompany { .id = u"4"_s, .name = u"Birch"_s, .tradeName = u"Birch Works"_s };
    return review;
}

class CompanyReviewsSectionTest : public testing::Test {
protected:
    CompanyReviewsSectionTest()
    {
        container.overrideWithValue(companyReviewsDataSourceProvider,
            std::static_pointer_cast<CompanyReviewsDataSource>(source));
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
    }
    // The section is built with the window as its parent, so deleting the window deletes it too.
    // This body runs before the members are destroyed, so the widgets go while the container they
    // use still exists. If open() was never called, the pointer is null and delete does nothing.
    ~CompanyReviewsSectionTest() override { delete window; }

    // Fill the source before calling this, because it returns once the loader has gone, with the
    // result of that load on screen. The ASSERT macros need a void function, and a failing one
    // leaves open() but not the calling test.
    void open()
    {
        window = new QWidget;
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *layout = new QVBoxLayout(window);
        section = new CompanyReviewsSection(
            container, u"9"_s, AppLocalizations(QLocale(QLocale::English)), window);
        layout->addWidget(section);
        window->resize(420, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return section->findChild<QWidget *>(u"reviewsLoader"_s) == nullptr; }));
    }

    QList<QWidget *> cards() const { return section->findChildren<QWidget *>(u"reviewCard"_s); }

    std::shared_ptr<FakeCompanyReviews> source = std::make_shared<FakeCompanyReviews>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    state::Container container;
    QWidget *window = nullptr;
    CompanyReviewsSection *section = nullptr;
};

// One row of the count test. With seven reviews three cards are shown, and the button counts the
// hidden ones: 7 - 3 = 4, so "View all (4)".
struct CountCase {
    const char *name;
    int reviews;
    int cardsShown;
    const char *moreButton; // empty: none
};

class ReviewCount : public CompanyReviewsSectionTest,
                    public testing::WithParamInterface<CountCase> { };

TEST_P(ReviewCount, ShowsTheFirstThreeAndCountsTheRest)
{
    for (int number = 1; number <= GetParam().reviews; ++number)
        source->reviews.append(review(number));
    open();
    EXPECT_EQ(cards().size(), GetParam().cardsShown);
    auto *more = section->findChild<ui::Button *>(u"reviewsViewMore"_s);
    if (*GetParam().moreButton) {
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(more->text(), QString::fromLatin1(GetParam().moreButton));
    } else {
        EXPECT_EQ(more, nullptr);
    }
    auto *empty = section->findChild<QLabel *>(u"reviewsEmpty"_s);
    // The label must be there exactly when there are no reviews, so a stray one beside cards fails
    // as well.
    EXPECT_EQ(empty != nullptr, GetParam().reviews == 0);
    if (empty)
        EXPECT_EQ(empty->text(), u"No reviews yet"_s);
    // Comparing the whole list proves both that the right company was asked for and that it was
    // asked for once.
    EXPECT_EQ(source->asked, QStringList { u"9"_s });
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviewCount,
    testing::Values(CountCase { "none", 0, 0, "" }, CountCase { "three", 3, 3, "" },
        CountCase { "four", 4, 3, "View all (1)" }, CountCase { "seven", 7, 3, "View all (4)" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompanyReviewsSectionTest, ACardNamesTheReviewerAndMarksAReviewAwaitingApproval)
{
    source->reviews = { review(1, false), review(2, true) };
    // Without a trade name the second card has to fall back to the reviewer's plain name, "Birch",
    // while the first still shows "Birch Works".
    source->reviews[1].reviewer->tradeName.reset();
    open();
    const QList<QLabel *> names = section->findChildren<QLabel *>(u"reviewerName"_s);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names.at(0)->text(), u"Birch Works"_s);
    EXPECT_EQ(names.at(1)->text(), u"Birch"_s);
    const QList<QLabel *> pending = section->findChildren<QLabel *>(u"reviewPending"_s);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.first()->text(), u"Pending"_s);
    // A count of one does not tell which card is marked, so this ties the label to the first card,
    // that of the unapproved review.
    EXPECT_TRUE(cards().first()->isAncestorOf(pending.first()));
    EXPECT_EQ(section->findChild<QLabel *>(u"reviewAge"_s)->text(), u"3 hours ago"_s);
    // The theme is application-wide state. The loop uses EXPECT, which does not return on failure,
    // so the light theme is restored below for later tests even when a text is unreadable.
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        testsupport::settleLayouts();
        const QStringList unreadable = testsupport::unreadableTexts(window);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    }
    ui::applyTheme(ui::Theme::light());
}

TEST_F(CompanyReviewsSectionTest, AFailedLoadSaysSo)
{
    // Must be set before open(). The loader has to disappear after a failure too, or open() would
    // time out.
    source->fails = true;
    open();
    auto *failed = section->findChild<QLabel *>(u"reviewsError"_s);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->text(), u"Error loading reviews"_s);
    EXPECT_TRUE(cards().isEmpty());
}

struct AgeCase {
    const char *name;
    const char *language;
    qint64 secondsAgo;
    const char *shown;
};

class ReviewAgeText : public testing::TestWithParam<AgeCase> { };

TEST_P(ReviewAgeText, CountsMinutesHoursAndDaysThenGivesTheDate)
{
    // For 40 * 86400 seconds this steps back from 18 December to 8 November 2026. Forty seconds
    // must give "0 minutes ago", so part minutes are dropped, not rounded.
    const QDateTime created = kNow.addSecs(-GetParam().secondsAgo);
    const QString language = QString::fromLatin1(GetParam().language);
    // Splits at the underscore: "pt_BR" gives "pt" and "BR", while "en" has no second part and
    // passes an empty country.
    const AppLocalizations l10n(language.section(u'_', 0, 0), language.section(u'_', 1));
    EXPECT_EQ(reviewAge(created, kNow, l10n), QString::fromUtf8(GetParam().shown));
}

// The date of an older review is the reader's: day first in Brazil, month first in the US.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewAgeText,
    testing::Values(AgeCase { "fortySeconds", "en", 40, "0 minutes ago" },
        AgeCase { "fiveHours", "en", 5 * 3600, "5 hours ago" },
        AgeCase { "twentyNineDays", "en", 29 * 86400, "29 days ago" },
        AgeCase { "twentyNineDaysBrazil", "pt_BR", 29 * 86400, "29 dias atrás" },
        AgeCase { "fortyDaysUs", "en_US", 40 * 86400, "11/8/2026" },
        AgeCase { "fortyDaysBrazil", "pt_BR", 40 * 86400, "08/11/2026" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace companyreviewssectiontest
