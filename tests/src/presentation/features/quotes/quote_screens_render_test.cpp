// Renders the quote editor and the quote versions screen in the application's themes and
// languages for people to look at, and checks that every text on them can be read:
// build/ui-renders/quote-editor-*.png and quote-versions-*.png.

#include "../../common/projects/crm_state_fixture.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/features/quotes/quote_form/quote_form_screen.h"
#include "presentation/features/quotes/quote_versions/quote_version_card.h"
#include "presentation/features/quotes/quote_versions/quote_versions_screen.h"

#include "ui/field_frame.h"
#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/cut_labels.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace quotescreensrendertest {

using crmstatetest::answer;
using Json = nlohmann::ordered_json;

// The language string goes into QLocale, the picture's file name and the generated test name. It
// is written with an underscore, as in pt_BR, because gtest accepts only letters, digits and
// underscores in a test name.
struct RenderCase {
    int width;
    bool dark;
    const char *language;
};

// The id must be a single digit from 1 to 9, since it is pasted into the month: id "2" gives
// number Q-102 and the date 2026-02-01. The total is written as passed and not summed from the
// lines. With price 90 the lines come to 42 × 90 + 900 = 4680, but nothing here ties the two
// together, so a changed price needs its total changed by hand.
Json renderedQuoteJson(
    const char *id, const char *name, const char *status, double total, double price)
{
    // A braced list becomes a JSON object when each element is a pair that starts with a string.
    // Json::array keeps the two item lists arrays, even the optional one that holds a single
    // object.
    return Json { { "id", id }, { "company_id", "1" }, { "project_id", "p1" },
        { "number", std::string("Q-10") + id }, { "name", name }, { "status", status },
        { "created_at", std::string("2026-0") + id + "-01T10:00:00Z" }, { "currency", "USD" },
        { "subtotal", total }, { "tax", 0 }, { "total", total },
        { "line_items",
            Json::array(
                { { { "name", "Quartz top" }, { "type", "material" }, { "qty", 42 },
                      { "unit_price", price }, { "area_id", "k" }, { "area_name", "Kitchen" } },
                    { { "name", "Install" }, { "type", "installation" }, { "qty", 1 },
                        { "unit_price", 900 }, { "area_id", "i" }, { "area_name", "Island" } } }) },
        { "optional_items",
            Json::array({ { { "name", "Crown molding" }, { "qty", 2 }, { "unit_price", 45 },
                { "selected", true } } }) } };
}

// For tests that need no further fields. The editor test takes the JSON instead, because it adds
// discount, tax and payment keys before parsing.
Quote renderedQuote(
    const char *id, const char *name, const char *status, double total, double price)
{
    return Quote::fromJson(renderedQuoteJson(id, name, status, total, price));
}

class QuoteScreensRender : public crmstatetest::CrmStateTest,
                           public testing::WithParamInterface<RenderCase> {
protected:
    // Runs before the base fixture's members are destroyed, so the screen goes while the container
    // it was built on still exists. The window may still be null here, which delete accepts. The
    // light theme is put back so that a dark case does not colour the next test.
    ~QuoteScreensRender() override
    {
        delete window;
        ui::applyTheme(ui::Theme::light());
    }

    // Needs makeWindow first, since the window is null until then. The layout makes the screen a
    // child of the window, which then deletes it. Queued work and animations are finished before
    // returning, so that a picture taken next shows the settled screen.
    void show(QWidget *screen, const RenderCase &c)
    {
        (new QVBoxLayout(window))->addWidget(screen);
        window->resize(c.width, 720);
        window->show();
        testsupport::runQueuedWork();
        testsupport::finishAnimations(*window);
    }

    void save(const char *page, const RenderCase &c)
    {
        // For example quote-editor-1280-en-dark. Every part of the case is in the name, so the
        // cases do not overwrite each other's pictures.
        const QString name = u"%1-%2-%3-%4"_s.arg(QString::fromLatin1(page))
                                 .arg(c.width)
                                 .arg(QString::fromLatin1(c.language))
                                 .arg(c.dark ? u"dark"_s : u"light"_s);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes
        // on to its next picture.
        ASSERT_TRUE(
            window->grab().toImage().save(testsupport::renderFolder() + u'/' + name + u".png"_s));
        // The check reads the window in the same state as the picture, so each saved step of a
        // test is checked for itself. The texts found are listed in the failure message.
        const QStringList unreadable = testsupport::unreadableTexts(window);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    }

    // Sets the theme and the language before any screen is put in the window. Provider overrides
    // and scripted answers also belong before show, which is given the finished screen.
    QWidget *makeWindow(const RenderCase &c)
    {
        testsupport::applyAppTheme(c.dark);
        window = new QWidget;
        new LocalizationScope(window, QLocale(QString::fromLatin1(c.language)));
        return window;
    }

    // Null until makeWindow runs; owned by the fixture and deleted in its destructor.
    QWidget *window = nullptr;
};

TEST_P(QuoteScreensRender, EditorIntoAPngFileWithReadableTexts)
{
    const RenderCase &c = GetParam();
    makeWindow(c);
    // Two members to choose the salesperson and the manager from, the salesperson's name as long
    // as a real one.
    QList<TeamMember> members;
    // Only the first pair spells out its type; the second braces take it over. The ids have to
    // match salesperson_id and assigned_to in the quote below.
    for (const auto &[id, name] : { std::pair { "u1", "Dana Whitfield" }, { "u2", "Lee Park" } }) {
        TeamMember member;
        member.id = QString::fromLatin1(id);
        member.userId = member.id;
        member.companyId = u"1"_s;
        TeamMemberUser user;
        user.name = QString::fromLatin1(name);
        member.user = user;
        members.append(member);
    }
    // The list is captured by value, so the provider does not depend on the test's local variable.
    // The key "1" is the quote's company_id; an override under another key would not supply this
    // quote's company.
    container.overrideWith(teamMembersProvider(u"1"_s),
        [members](state::Ref &) -> QCoro::Task<QList<TeamMember>> { co_return members; });
    // A company that taxes line by line, so that the lines' tax is looked at too.
    Company company;
    company.id = u"1"_s;
    company.taxesEnabled = true;
    container.overrideWith(companyDetailsProvider(u"1"_s),
        [company](state::Ref &) -> QCoro::Task<Company> { co_return company; });
    // A general discount, so that its box and its row in the totals are looked at too.
    Json quote = renderedQuoteJson("1", "White shaker", "draft", 4680, 90);
    // These keys are added before Quote::fromJson runs. The total stays at the 4680 passed in,
    // whatever the discount and tax say.
    quote["discount_type"] = "percentage";
    quote["discount_value"] = 5;
    // Only the first line gets tax fields, so the second shows how a line without them looks.
    quote["line_items"][0]["tax_category"] = "material";
    quote["line_items"][0]["tax_rate"] = 8.25;
    quote["line_items"][0]["is_taxable"] = true;
    // Instalments after a deposit, with all tax on the final payment: the instalment cards and
    // the invoices to come are looked at as well.
    quote["payment_terms"] = "installments";
    quote["installments_count"] = 3;
    quote["deposit_required"] = true;
    quote["deposit_percentage"] = 30;
    quote["tax_allocation_strategy"] = "last_invoice";
    quote["salesperson_id"] = "u1";
    quote["assigned_to"] = "u2";
    show(new QuoteFormScreen(container, std::nullopt, Quote::fromJson(quote)), c);
    save("quote-editor", c);
    auto *project = window->findChild<QWidget *>(u"quoteFormProject"_s);
    // findChild gives null for a name that is not found. The ASSERT ends the test there instead of
    // letting the next line use a null pointer.
    ASSERT_NE(project, nullptr);
    auto *projectField = project->findChild<ui::FieldFrame *>();
    ASSERT_NE(projectField, nullptr);
    // The expected text is looked up in the case's own language, so the same check serves English,
    // Spanish and Portuguese.
    EXPECT_EQ(projectField->helperText(),
        texts::quoteWithoutProjectHelper(
            AppLocalizations(QLocale(QString::fromLatin1(c.language)))));
    auto *team = window->findChild<QWidget *>(u"quoteFormSalesperson"_s);
    ASSERT_NE(team, nullptr);
    // Looks at the parent of the salesperson box, so labels beside the box are covered too.
    // Comparing with an empty list prints the cut labels on failure.
    EXPECT_EQ(testsupport::cutLabels(team->parentWidget()), QStringList());
    auto *picker = team->findChild<AppDropdownField *>(u"teamMemberDropdown"_s);
    ASSERT_NE(picker, nullptr);
    // The point is in the picker's own coordinates, near its left end; without it the click would
    // go to the centre.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(testsupport::waitUntil([&] { return picker->overlay() != nullptr; }));
    testsupport::runQueuedWork();
    testsupport::finishAnimations(*window);
    save("quote-editor-salesperson", c);
    QTest::keyClick(picker->overlay(), Qt::Key_Escape);
    auto *scroll = window->findChild<QScrollArea *>(u"quoteFormScroll"_s);
    ASSERT_NE(scroll, nullptr);
    // The line cards, from the top of the first.
    auto *lines = window->findChild<QWidget *>(u"quoteLineCard0"_s);
    ASSERT_NE(lines, nullptr);
    // The card's position is taken inside the scrolled content, so it does not depend on how far
    // the view is already scrolled. The 16 pixels leave a gap above: a card at 700 scrolls to 684.
    // The scroll bar limits the value to its range, so a card near the end may stand lower in the
    // picture.
    scroll->verticalScrollBar()->setValue(lines->mapTo(scroll->widget(), QPoint()).y() - 16);
    testsupport::runQueuedWork();
    save("quote-editor-lines", c);
    // The discount card and the totals card, from the top of the discount card.
    auto *discount = window->findChild<QWidget *>(u"quoteFormDiscountCard"_s);
    ASSERT_NE(discount, nullptr);
    scroll->verticalScrollBar()->setValue(discount->mapTo(scroll->widget(), QPoint()).y() - 16);
    testsupport::runQueuedWork();
    save("quote-editor-totals", c);
    // The payment terms, from the top of their card.
    auto *terms = window->findChild<QWidget *>(u"quoteFormPaymentTermsCard"_s);
    ASSERT_NE(terms, nullptr);
    scroll->verticalScrollBar()->setValue(terms->mapTo(scroll->widget(), QPoint()).y() - 16);
    testsupport::runQueuedWork();
    save("quote-editor-terms", c);
    auto *installments = window->findChild<QWidget *>(u"quoteFormInstallmentList"_s);
    ASSERT_NE(installments, nullptr);
    scroll->verticalScrollBar()->setValue(installments->mapTo(scroll->widget(), QPoint()).y() - 16);
    testsupport::runQueuedWork();
    save("quote-editor-instalments", c);
    // The invoices to come, the status and the notes at the end.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    testsupport::runQueuedWork();
    save("quote-editor-end", c);
}

// The versions are looked at on wide windows, where their cards and table stand side by side.
class QuoteVersionsRender : public QuoteScreensRender { };

TEST_P(QuoteVersionsRender, VersionsIntoAPngFileWithReadableTexts)
{
    const RenderCase &c = GetParam();
    // Scripted before the screen is made, so the answer is ready when it is asked for. The third
    // quote has an empty name, so the picture also shows a version without one.
    source->script("getQuotes",
        { answer(QuoteList { { renderedQuote("1", "White shaker", "accepted", 4680, 90),
                                 renderedQuote("2", "No island", "draft", 3980, 95),
                                 renderedQuote("3", "", "sent", 5200, 102) },
            false }) });
    makeWindow(c);
    show(new QuoteVersionsScreen(container, u"p1"_s), c);
    // The cards appear only after the list has arrived; a picture taken at once could miss them.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChildren<QuoteVersionCard *>().size() == 3; }));
    testsupport::runQueuedWork();
    save("quote-versions", c);
}

// Not every combination is drawn: English has both themes when wide, while Portuguese and Spanish
// swap theme between the wide and the narrow window.
INSTANTIATE_TEST_SUITE_P(Themes, QuoteScreensRender,
    testing::Values(RenderCase { 1280, false, "en" }, RenderCase { 1280, true, "en" },
        RenderCase { 1280, false, "pt_BR" }, RenderCase { 1280, true, "es" },
        RenderCase { 500, false, "en" }, RenderCase { 500, true, "pt_BR" },
        RenderCase { 500, false, "es" }),
    [](const auto &info) {
        // The width has to be in the name: English in light occurs at 1280 and at 500, and gtest
        // refuses duplicate names.
        return std::to_string(info.param.width) + "_" + info.param.language + "_"
            + (info.param.dark ? "dark" : "light");
    });

INSTANTIATE_TEST_SUITE_P(Themes, QuoteVersionsRender,
    testing::Values(RenderCase { 1280, false, "en" }, RenderCase { 1280, true, "en" },
        RenderCase { 1280, false, "pt_BR" }, RenderCase { 1280, true, "es" }),
    [](const auto &info) {
        // The width can be left out because all four cases are 1280 wide and differ in language or
        // theme.
        return std::string(info.param.language) + "_" + (info.param.dark ? "dark" : "light");
    });

} // namespace quotescreensrendertest
