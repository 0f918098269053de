#include "review_pages_fixture.h"

#include "core/errors/app_exception.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "presentation/common/company/review_card.h"
#include "presentation/features/reviews/company_reviews/review_create_screen.h"
#include "presentation/features/reviews/company_reviews/reviews_list_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/text_area.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace companyreviewsscreenstest {

using reviewpagestest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const AppLocalizations kEnglish(u"en"_s);

TEST(ReviewCreateRoute, CarriesTheCompanyAsOneEncodedValue)
{
    EXPECT_EQ(ReviewsListScreen::buildCreateRoute(u"42"_s),
        locationOf(routeids::reviewCreate) + u"?companyId=42"_s);
    // The ampersand, equals sign, space and hash come out as %26, %3D, %20 and %23. Left raw, the
    // ampersand would start a second parameter and the hash would end the query, so the page would
    // receive only "4" as its company.
    EXPECT_EQ(ReviewsListScreen::buildCreateRoute(u"4&x=1 #"_s),
        locationOf(routeids::reviewCreate) + u"?companyId=4%26x%3D1%20%23"_s);
    // An empty id counts as no id: both give the bare route without a companyId parameter, not one
    // with an empty value.
    EXPECT_EQ(ReviewsListScreen::buildCreateRoute(u""_s), locationOf(routeids::reviewCreate));
    EXPECT_EQ(
        ReviewsListScreen::buildCreateRoute(std::nullopt), locationOf(routeids::reviewCreate));
}

// The failure is held as an exception_ptr so that one table can carry different exception types
// without slicing them to their base.
struct RefusalTextCase {
    const char *name;
    std::exception_ptr failure;
    const char *shown;
};

class RefusalText : public testing::TestWithParam<RefusalTextCase> { };

TEST_P(RefusalText, TheCodeDecidesAndTheWordsOnlyWithoutOne)
{
    EXPECT_EQ(ReviewCreateScreen::refusalText(GetParam().failure, kEnglish),
        QString::fromUtf8(GetParam().shown));
}

// In againCode the reason says already reviewed while the words say "own company", and the reason
// wins. The next two cases carry no reason and are recognised by their Portuguese or English
// words. The last matches neither, so its own message is shown unchanged. The status is 422
// throughout and cannot tell them apart. GoogleTest needs the names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RefusalText,
    testing::Values(RefusalTextCase { "ownCode",
                        std::make_exception_ptr(CompanyReviewRefused(
                            CompanyReviewRefused::Reason::ownCompany, u"Not allowed"_s, 422)),
                        "You cannot review your own company" },
        RefusalTextCase { "againCode",
            std::make_exception_ptr(CompanyReviewRefused(
                CompanyReviewRefused::Reason::alreadyReviewed, u"own company"_s, 422)),
            "You have already reviewed this company" },
        RefusalTextCase { "portugueseWords",
            std::make_exception_ptr(
                AppException(u"Você não pode avaliar sua própria empresa"_s, 422)),
            "You cannot review your own company" },
        RefusalTextCase { "englishWords",
            std::make_exception_ptr(AppException(u"You already reviewed them"_s, 422)),
            "You have already reviewed this company" },
        RefusalTextCase { "other",
            std::make_exception_ptr(AppException(u"The rating is missing."_s, 422)),
            "The rating is missing." }),
    [](const auto &info) { return std::string(info.param.name); });

using CompanyReviewPages = reviewpagestest::ReviewPagesTest;

// Hidden cards are left out because findChildren returns them too and they would upset the count.
// The list is built afresh on each call, so callers ask again after the page changes instead of
// keeping old pointers.
QList<ReviewCard *> cards(QWidget *window)
{
    QList<ReviewCard *> shown;
    for (ReviewCard *card : window->findChildren<ReviewCard *>())
        if (card->isVisible())
            shown.append(card);
    return shown;
}

// From the company's profile to its reviews, a review written there, then the company's own
// and a second review refused with the user's input kept.
TEST_F(CompanyReviewPages, AReviewIsWrittenFromTheProfileAndRefusalsKeepTheForm)
{
    signInToBackend(true);
    const QString ipe = otherCompany();
    open(locationOf(routeids::companyProfile, { { u"id"_s, ipe } }), QLocale(QLocale::English),
        QSize(1280, 900));
    click(shown<ui::Button>(u"reviewsViewAll"_s));
    // Navigation is waited for, not assumed to be done when the click returns; a timeout prints
    // the location that was reached instead.
    ASSERT_TRUE(waitUntil([&] {
        return location() == locationOf(routeids::reviews) + u"?companyId="_s + ipe;
    })) << location().toStdString();
    // The empty state appears only while the other company has no reviews, so this step has to
    // come before the review is saved.
    auto *empty = shown<QWidget>(u"reviewsEmpty"_s);
    ASSERT_NE(empty, nullptr);
    click(empty->findChild<ui::Button *>());
    ASSERT_TRUE(waitUntil(
        [&] { return location() == locationOf(routeids::reviewCreate) + u"?companyId="_s + ipe; }));

    auto *screen = shown<ReviewCreateScreen>(u"reviewCreateScreen"_s);
    ASSERT_NE(screen, nullptr);
    // The form starts at five stars. Choosing the fourth therefore proves that the click changed
    // the rating, which a click on the fifth could not.
    EXPECT_EQ(shown<QLabel>(u"reviewCreateRatingText"_s)->text(), u"5 of 5"_s);
    click(shown<ui::IconButton>(u"reviewCreateStar4"_s));
    EXPECT_EQ(shown<QLabel>(u"reviewCreateRatingText"_s)->text(), u"4 of 5"_s);
    auto *comment = shown<ui::TextArea>(u"reviewCreateComment"_s);
    comment->setFocus();
    type(comment->textEdit(), u"Instalação impecável, 12 módulos no prazo."_s);
    save("reviewCreateSaveBar");
    // A successful save leads back to the list of the same company. If it does not, the notice is
    // printed, since that is where a refusal shows its reason.
    ASSERT_TRUE(waitUntil([&] {
        return location() == locationOf(routeids::reviews) + u"?companyId="_s + ipe;
    })) << notice().toStdString();
    // The review is read back through the API and not from the page, so the check covers what was
    // stored. A size of one also shows that the save was not sent twice.
    const Json listed = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/companies/"_s + ipe + u"/reviews"_s))
                            .data["reviews"];
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["rating"], 4);
    EXPECT_EQ(listed[0]["comment"], "Instalação impecável, 12 módulos no prazo.");

    // The order matters: the second pair is refused only because the review above already exists.
    // The first is refused for the company itself, whatever has been stored.
    for (const auto &[company, refusal] :
        { std::pair { ownCompanyId(), u"You cannot review your own company"_s },
            std::pair { ipe, u"You have already reviewed this company"_s } }) {
        open(ReviewsListScreen::buildCreateRoute(company), QLocale(QLocale::English),
            QSize(1280, 900));
        click(shown<ui::IconButton>(u"reviewCreateStar2"_s));
        auto *again = shown<ui::TextArea>(u"reviewCreateComment"_s);
        again->setFocus();
        type(again->textEdit(), u"Atrasou a entrega."_s);
        save("reviewCreateSaveBar");
        // Waiting for any notice and comparing it afterwards makes a wrong refusal fail with its
        // actual text instead of a bare timeout.
        ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
        EXPECT_EQ(notice(), refusal);
        // A refusal must leave the page as it was: same route, the two stars chosen and not the
        // initial five, and the comment still in the very text area that was typed into before
        // saving.
        EXPECT_EQ(location(), ReviewsListScreen::buildCreateRoute(company));
        EXPECT_EQ(shown<QLabel>(u"reviewCreateRatingText"_s)->text(), u"2 of 5"_s);
        EXPECT_EQ(again->text(), u"Atrasou a entrega."_s);
        // The button has to become usable again so the user can correct the review and retry. This
        // is waited for because it may happen after the notice appears.
        EXPECT_TRUE(waitUntil(
            [&] { return shown<SaveButtonBar>(u"reviewCreateSaveBar"_s)->button()->isEnabled(); }));
    }
}

TEST_F(CompanyReviewPages, WithoutACompanyBothPagesSaySoAndOfferNothing)
{
    signInToBackend(false);
    for (const QString &location :
        { locationOf(routeids::reviews), locationOf(routeids::reviewCreate) }) {
        open(location, QLocale(QLocale::English), QSize(1280, 900));
        auto *missing
            = shown<QLabel>(location == locationOf(routeids::reviews) ? u"reviewsNoCompany"_s
                                                                      : u"reviewCreateNoCompany"_s);
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->text(), u"Error loading reviews"_s);
        // Absence is checked with findChild once the label is on show. It also finds hidden
        // children, so the write button and save bar must not exist at all, not merely be
        // invisible.
        EXPECT_EQ(window->findChild<ui::IconButton *>(u"reviewsWrite"_s), nullptr);
        EXPECT_EQ(window->findChild<SaveButtonBar *>(u"reviewCreateSaveBar"_s), nullptr);
    }
}

// Varies the review by its number: the rating runs from 1 to 5, so number 1 gives 2 stars, 4 gives
// 5 and 5 gives 1 again. Number 2 has a null comment, which puts a card without text in the list.
Json scriptedReview(int number, bool approved)
{
    return Json { { "id", number }, { "reviewer_company_id", "8" }, { "reviewed_company_id", "3" },
        { "rating", 1 + number % 5 },
        { "comment", number == 2 ? Json() : Json("Ótimo acabamento nº " + std::to_string(number)) },
        { "is_approved", approved }, { "created_at", "2026-12-01T10:00:00Z" },
        { "reviewer",
            { { "id", 8 }, { "name", "Carpintaria Norte" }, { "trade_name", "Norte" } } } };
}

// The signed-in company's reviews, a failed read with its retry, and the card's menu: its copy
// takes the comment, its way to writing keeps to the company the page was opened with.
TEST_F(CompanyReviewPages, AFailedReadOffersARetryAndACardsMenuCopiesAndWrites)
{
    signInScripted();
    // Two replies are queued for the same path and used in order: the 500 answers the page's first
    // read, the 200 below answers the retry. Swapped, the error state would never show.
    server.script("GET", u"/api/v1/companies/3/reviews"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    Json reviews = Json::array();
    // Odd numbers are not approved and even ones are, so the seven cards expected later include
    // reviews still awaiting approval.
    for (int number = 1; number <= 7; ++number)
        reviews.push_back(scriptedReview(number, number % 2 == 0));
    server.script("GET", u"/api/v1/companies/3/reviews"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "reviews", reviews } }));
    open(locationOf(routeids::reviews), QLocale(QLocale::English), QSize(1280, 900));
    auto *error = shown<QWidget>(u"reviewsError"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->findChildren<QLabel *>().isEmpty());
    // The title is searched for among all labels of the error view, so its position there does not
    // matter.
    bool titled = false;
    for (QLabel *label : error->findChildren<QLabel *>())
        titled = titled || label->text() == u"Error loading reviews"_s;
    EXPECT_TRUE(titled);
    click(error->findChild<ui::Button *>());
    ASSERT_TRUE(waitUntil([&] { return cards(window).size() == 7; }));
    // One request for the failed read and one for the click on retry; a page that retried by
    // itself would raise the count.
    EXPECT_EQ(requestsFor(u"/companies/3/reviews"_s), 2);

    // The clipboard is shared by the whole process. Text left there earlier would satisfy the wait
    // below before anything was copied.
    QGuiApplication::clipboard()->clear();
    const auto chooseInMenu = [&](ReviewCard *card, const QString &value) {
        // The callback is registered before the event that opens the menu. It takes a copy of the
        // value, because the parameter is only a reference, and finds the action by its data, so
        // the translated labels play no part.
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, card->rect().center(),
            card->mapToGlobal(card->rect().center()));
        QCoreApplication::sendEvent(card, &menuEvent);
    };
    // The first card is review 1, which has a comment to copy; review 2 would have none.
    chooseInMenu(cards(window).at(0), u"copy"_s);
    ASSERT_TRUE(waitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Ótimo acabamento nº 1"_s);
    EXPECT_EQ(notice(), u"Copied to clipboard"_s);

    chooseInMenu(cards(window).at(0), u"write"_s);
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::reviewCreate); }))
        << "opened without companyId, the menu writes for no company";
    EXPECT_NE(shown<QLabel>(u"reviewCreateNoCompany"_s), nullptr);
}

} // namespace companyreviewsscreenstest
