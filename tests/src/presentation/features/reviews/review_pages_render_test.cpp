/*
 * Walks the review pages through their visible states and hands each one to the fixture's render
 * step, once per language and window width. One test follows the settings page from unlinked to
 * linked and through the preview themes; the other shows the reviews list and the writing page
 * from scripted replies. Each signs in once and then reopens its pages for every combination, so a
 * pass must not depend on what the previous one left in the window.
 */
#include "review_pages_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/company/review_card.h"
#include "presentation/features/reviews/company_reviews/review_create_screen.h"
#include "presentation/features/reviews/settings/client_reviews_settings_screen.h"
#include "presentation/features/reviews/settings/review_widget_preview.h"

#include "support/wait.h"

#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace reviewpagesrendertest {

using reviewpagestest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const std::vector<std::pair<QLocale, const char *>> kLanguages {
    { QLocale(QLocale::English), "en" }, { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
    { QLocale(QLocale::Spanish, QLocale::Spain), "es" }
};
// The width becomes part of each render's name, as in "pt_BR-500". Two sizes with the same width
// and different heights would therefore share a name.
const QList<QSize> kSizes { QSize(1280, 900), QSize(500, 900) };

class ReviewPagesRender : public reviewpagestest::ReviewPagesTest {
protected:
    /// The whole settings form, below the fold as well.
    QWidget *settingsForm()
    {
        // Gives null when the scroll area is not shown, which the caller asserts against before it
        // renders.
        auto *scroll = shown<QScrollArea>(u"reviewSettingsScroll"_s);
        return scroll ? scroll->widget() : nullptr;
    }
};

// The settings page unlinked and linked, and the preview in each of its themes, in every
// language at the wide and the narrow width, light and dark.
TEST_F(ReviewPagesRender, TheSettingsPageAndItsPreviewAreReadable)
{
    signInToBackend(true);
    for (const auto &[locale, tag] : kLanguages) {
        for (const QSize size : kSizes) {
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            // No pass presses the save bar, yet each expects to begin unlinked again; a stored
            // link would spoil the first render of the next pass.
            open(locationOf(routeids::clientReviewSettings), locale, size);
            ASSERT_NE(settingsForm(), nullptr);
            render(u"review-settings-unlinked-"_s + suffix);
            auto *field = shown<ui::TextField>(u"googlePlaceSearchField"_s)->lineEdit();
            // Any text already in the search field is selected and deleted first, so the search
            // runs on the typed word alone.
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            type(field, u"Marcenaria"_s);
            click(shown<ui::Button>(u"googlePlaceSearchButton"_s));
            ASSERT_NE(shown<ui::Card>(u"googlePlaceCandidate_ChIJ-marcenaria-sao-jose"_s), nullptr);
            render(u"review-settings-candidates-"_s + suffix, settingsForm());
            click(shown<ui::Card>(u"googlePlaceCandidate_ChIJ-marcenaria-sao-jose"_s));
            // The click toggles the switch, so it turns the widget on only because the page starts
            // with it off.
            click(shown<ui::Switch>(u"reviewWidgetSwitch"_s));
            render(u"review-settings-linked-"_s + suffix, settingsForm());
            for (const char *theme : { "light", "dark", "auto" }) {
                choose(u"reviewWidgetTheme"_s, QString::fromLatin1(theme));
                // The preview is looked up again after each change of theme, so no pointer from
                // the previous theme is relied on.
                auto *preview = shown<ReviewWidgetPreview>(u"reviewWidgetPreview"_s);
                ASSERT_NE(preview, nullptr);
                // Rendering waits until the loading placeholder is gone; otherwise the image could
                // show the placeholder in place of the themed reviews.
                ASSERT_TRUE(
                    waitUntil([&] { return !preview->findChild<QWidget *>(u"previewLoading"_s); }));
                render(u"review-preview-"_s + QString::fromLatin1(theme) + u'-' + suffix, preview);
            }
        }
    }
}

// Mixes the optional parts by number: every third review has no comment, even ones are approved,
// and odd ones have a trade name. Review 6 thus has 2 stars, approval, and neither comment nor
// trade name, while review 9 has 5 stars, a trade name, no comment and no approval.
Json review(int number)
{
    return Json { { "id", number }, { "reviewer_company_id", std::to_string(10 + number) },
        { "reviewed_company_id", "3" }, { "rating", 1 + number % 5 },
        { "comment",
            number % 3 == 0 ? Json()
                            : Json("Montagem caprichada dos armários, equipe pontual e muito "
                                   "cuidadosa com o acabamento da bancada de granito.") },
        { "is_approved", number % 2 == 0 }, { "created_at", "2026-11-20T14:30:00Z" },
        { "reviewer",
            { { "id", 10 + number },
                { "name", "Móveis Planejados Ltda. " + std::to_string(number) },
                { "trade_name", number % 2 ? Json("Ateliê da Madeira") : Json() } } } };
}

// The company's reviews (approved and awaiting approval) and the writing page.
TEST_F(ReviewPagesRender, TheReviewsListAndTheWritingPageAreReadable)
{
    signInScripted();
    Json reviews = Json::array();
    // Nine reviews are enough to show each rating from 1 to 5 and cards both with and without a
    // comment.
    for (int number = 1; number <= 9; ++number)
        reviews.push_back(review(number));
    for (const auto &[locale, tag] : kLanguages) {
        for (const QSize size : kSizes) {
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            // The reply is queued again in each pass, before the page that reads it is opened.
            server.script("GET", u"/api/v1/companies/3/reviews"_s,
                ScriptedReply::json(200, Json { { "success", true }, { "reviews", reviews } }));
            open(locationOf(routeids::reviews), locale, size);
            // A plain findChild does not wait, so it is polled until the reply has arrived and at
            // least one card exists.
            ASSERT_TRUE(waitUntil([&] { return window->findChild<ReviewCard *>() != nullptr; }));
            render(u"reviews-list-"_s + suffix);
            // The company has to be in the route: without it the page shows a "no company" label
            // instead of the form.
            open(locationOf(routeids::reviewCreate) + u"?companyId=8"_s, locale, size);
            ASSERT_NE(shown<ReviewCreateScreen>(u"reviewCreateScreen"_s), nullptr);
            render(u"reviews-create-"_s + suffix);
        }
    }
}

} // namespace reviewpagesrendertest
