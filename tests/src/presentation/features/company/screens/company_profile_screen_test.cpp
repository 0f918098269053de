/*
 * Exercises the company profile from its data rows up to the whole screen. The opening hours and
 * the contact actions are tested on their own, the latter with a launcher that records links
 * instead of opening them. The screen tests share a fixture that puts fake data sources into a
 * state container before the screen is built, then opens it and waits for the company's name to
 * appear. Tests therefore set up fakes and the user's own company before opening, and read the
 * result from named child widgets, recorded calls and the snack bar.
 */
#include "presentation/features/company/screens/profile/company_profile_screen.h"

#include "../../../common/widgets/fake_company_reviews.h"
#include "../providers/fake_company_sources.h"

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "data/datasources/company/company_datasource_provider.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "data/datasources/reviews/company_reviews_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/features/company/screens/profile/business_hours_rows.h"
#include "presentation/features/company/widgets/profile/company_contact_actions.h"

#include "support/case_call.h"
#include "support/render_folder.h"
#include "support/wait.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/snack_bar.h"
#include "ui/theme_controller.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace companyprofilescreentest {

using companystatetest::FakeCompanyDataSource;
using companystatetest::FakeMessageDataSource;
using Json = nlohmann::ordered_json;

// The company that the tests start from. It has no WhatsApp number, which the fallback case relies
// on, and its rating of 4.26 needs rounding when shown.
Company oakShop()
{
    Company company;
    company.id = u"9"_s;
    company.name = u"Oak Shop"_s;
    company.tradeName = u"Oak Cabinets"_s;
    company.description = u"Custom kitchens since 1998."_s;
    company.phone = u"+1 (555) 010-0199"_s;
    company.email = u"sales@oak.example"_s;
    company.website = u"oak.example"_s;
    company.address = u"12 Elm St"_s;
    company.city = u"Austin"_s;
    company.state = u"TX"_s;
    company.latitude = 30.27;
    company.longitude = -97.74;
    company.ratingAvg = 4.26;
    company.isVerified = true;
    // The three entries differ on purpose: a known key with a capital letter, a known day with
    // empty hours, and an unknown key with null. The ordered JSON type keeps them in this order,
    // which the row tests index by.
    company.businessHours = OpaqueJson(
        Json { { "Weekdays", "8:00 - 18:00" }, { "saturday", "" }, { "holidays", nullptr } });
    return company;
}

TEST(BusinessHourRows, NameKnownDaysKeepOtherKeysAndReadEmptyAsClosed)
{
    const QList<BusinessHourRow> rows
        = businessHourRows(oakShop().businessHours, AppLocalizations(u"en"_s));
    // "Weekdays" is recognised despite its capital, "holidays" keeps its key as the label, and
    // both the empty text and the null read as closed.
    EXPECT_EQ(rows,
        QList<BusinessHourRow>({ { u"Monday to Friday"_s, u"8:00 - 18:00"_s },
            { u"Saturday"_s, u"Closed"_s }, { u"holidays"_s, u"Closed"_s } }));
    // Row 1 is Saturday with empty hours, and row 2 below is the null entry, so each kind of
    // closed day is also checked in a second language.
    EXPECT_EQ(businessHourRows(oakShop().businessHours, AppLocalizations(u"pt"_s)).at(1).hours,
        u"Fechado"_s);
    EXPECT_EQ(businessHourRows(oakShop().businessHours, AppLocalizations(u"es"_s)).at(2).hours,
        u"Cerrado"_s);
    // A company without any hours gives no rows, not rows that say closed.
    EXPECT_TRUE(businessHourRows(std::nullopt, AppLocalizations(u"en"_s)).isEmpty());
}

struct ContactCase {
    const char *name;
    // May be left empty, in which case the company is used as oakShop() makes it.
    testsupport::CaseCall<void(Company &)> change;
    // A pointer to the member function under test, so one test body can run all the actions.
    void (CompanyContactActions::*action)(const Company &) const;
    // What the fake launcher answers; false stands for a system that refuses the link.
    bool launcherOpens;
    QString opened; // the end of the link handed to the launcher; empty: none
    QString message; // empty: no snack bar
};

class CompanyContactActionsTest : public testing::TestWithParam<ContactCase> { };

TEST_P(CompanyContactActionsTest, OpensTheLinkOrSaysWhy)
{
    const ContactCase &c = GetParam();
    QWidget page;
    page.resize(400, 300);
    page.show();
    QStringList opened;
    const CompanyContactActions actions(&page, [&](const QUrl &link) {
        // Fully encoded text keeps escapes such as %3F visible, which the email case compares.
        opened.append(link.toString(QUrl::FullyEncoded));
        return c.launcherOpens;
    });
    Company company = oakShop();
    // Cases written with {} hold no function, so the call is made only when there is one.
    if (c.change)
        c.change(company);
    (actions.*c.action)(company);
    if (c.opened.isEmpty()) {
        EXPECT_TRUE(opened.isEmpty()) << opened.value(0).toStdString();
    } else {
        // Comparing just the end spares the WhatsApp cases the service's address. With nothing
        // recorded, value(0) is an empty string, so the check fails instead of reading past the
        // list.
        EXPECT_TRUE(opened.value(0).endsWith(c.opened)) << opened.value(0).toStdString();
    }
    ui::SnackBar *bar = ui::SnackBar::current(&page);
    // No snack bar counts as an empty message, so a case without a message also proves that
    // nothing was reported.
    EXPECT_EQ(bar ? bar->message() : QString(), c.message);
}

// Missing data and a refused launch are separate outcomes. A missing website is silent, while a
// missing email, phone or WhatsApp number is reported and no link is handed over. A refusal
// records the link and shows a message too: "+55 11 9999" becomes /55119999 and then "Could not
// open WhatsApp".
INSTANTIATE_TEST_SUITE_P(Actions, CompanyContactActionsTest,
    testing::Values(ContactCase { "website_gets_https", {}, &CompanyContactActions::openWebsite,
                        true, u"https://oak.example"_s, {} },
        ContactCase { "website_with_http_unchanged",
            [](Company &c) { c.website = u"http://oak.example/x"_s; },
            &CompanyContactActions::openWebsite, true, u"http://oak.example/x"_s, {} },
        ContactCase { "website_of_another_kind_never_opens",
            [](Company &c) { c.website = u"javascript:alert(1)"_s; },
            &CompanyContactActions::openWebsite, true, {}, u"Could not open website"_s },
        ContactCase { "website_missing_does_nothing", [](Company &c) { c.website.reset(); },
            &CompanyContactActions::openWebsite, true, {}, {} },
        ContactCase { "website_refused", {}, &CompanyContactActions::openWebsite, false,
            u"https://oak.example"_s, u"Could not open website"_s },
        ContactCase { "email_encoded_so_it_adds_no_fields",
            [](Company &c) { c.email = u"a@b.example?bcc=spy@evil.example"_s; },
            &CompanyContactActions::sendEmail, true,
            u"mailto:a@b.example%3Fbcc%3Dspy@evil.example"_s, {} },
        ContactCase { "email_missing", [](Company &c) { c.email = u""_s; },
            &CompanyContactActions::sendEmail, true, {}, u"Email not available"_s },
        ContactCase { "phone_dials_plus_and_digits", {}, &CompanyContactActions::makePhoneCall,
            true, u"tel:+15550100199"_s, {} },
        ContactCase { "sms_with_the_same_number", {}, &CompanyContactActions::sendSms, true,
            u"sms:+15550100199"_s, {} },
        ContactCase { "phone_missing", [](Company &c) { c.phone.reset(); },
            &CompanyContactActions::makePhoneCall, true, {}, u"Phone not available"_s },
        ContactCase { "whatsapp_empty_is_not_the_phone", [](Company &c) { c.whatsapp = u""_s; },
            &CompanyContactActions::openWhatsApp, true, {}, u"WhatsApp not available"_s },
        ContactCase { "whatsapp_falls_back_to_the_phone", {}, &CompanyContactActions::openWhatsApp,
            true, u"/15550100199"_s, {} },
        ContactCase { "whatsapp_refused", [](Company &c) { c.whatsapp = u"+55 11 9999"_s; },
            &CompanyContactActions::openWhatsApp, false, u"/55119999"_s,
            u"Could not open WhatsApp"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Keeps the fakes as members, so a test can change their answers and read their recorded calls
// while the screen uses the same objects through the container.
class CompanyProfileScreenTest : public testing::Test {
protected:
    CompanyProfileScreenTest()
    {
        companies->companies[u"9"_s] = oakShop();
        // The cast gives the provider a pointer to the interface, while the fixture keeps its
        // typed pointer to the same fake. All overrides are set before a screen exists to read
        // them.
        container.overrideWithValue(
            companyDataSourceProvider, std::static_pointer_cast<CompanyDataSource>(companies));
        container.overrideWithValue(
            messageDataSourceProvider, std::static_pointer_cast<MessageDataSource>(messages));
        // The function reads the member when the provider runs, so a test can still change
        // ownCompany before it calls open().
        container.overrideWith(currentCompanyIdProvider,
            [this](state::Ref &) -> std::optional<QString> { return ownCompany; });
        container.overrideWithValue(companyReviewsDataSourceProvider,
            std::static_pointer_cast<CompanyReviewsDataSource>(reviews));
    }
    // This body runs before the members are destroyed, so the screen goes while the container and
    // the fakes still exist. Deleting a null window does nothing.
    ~CompanyProfileScreenTest() override { delete window; }

    // Replaces the window pointer without deleting an earlier window, so a test that opens twice
    // must delete the first one itself.
    void open(int width, const QLocale &locale = QLocale(u"en"_s))
    {
        window = new QWidget;
        new LocalizationScope(window, locale);
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        // The background is taken from the theme in force now, so a theme has to be applied before
        // open().
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        window->setPalette(palette);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        screen = new CompanyProfileScreen(container, u"9"_s, window);
        layout->addWidget(screen);
        window->resize(width, 760);
        window->show();
        container.settle();
        // The company arrives after the screen is built; its name label is the sign that the
        // loaded content is there.
        testsupport::waitUntil([&] { return find<QLabel>(u"companyProfileName"_s); });
    }

    // Searches below the window, so it may be called only once a window has been made.
    template <typename W> W *find(const QString &name) const
    {
        return window->findChild<W *>(name);
    }
    QString snackBarText() const
    {
        ui::SnackBar *bar = ui::SnackBar::current(window);
        return bar ? bar->message() : QString();
    }
    // Types the message into the prompt and presses the button of `buttonName`.
    void answerPrompt(const QString &message, const QString &buttonName, bool *sendWasEnabled)
    {
        // The prompt is modal and holds the caller until it is answered. The timer is therefore
        // started before startConversation(), and its function runs inside the prompt's own event
        // loop.
        QTimer::singleShot(50, [message, buttonName, sendWasEnabled] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto *field = dialog->findChild<QPlainTextEdit *>(u"startConversationMessage"_s);
            auto *send = dialog->findChild<ui::Button *>(u"startConversationSend"_s);
            // Blanks and line breaks alone must not count as a message, so this is tried before
            // the real text.
            field->setPlainText(u"   \n "_s);
            EXPECT_FALSE(send->isEnabled());
            field->setPlainText(message);
            // The pointer may be null when a test has no use for the answer; otherwise its target
            // must live until the timer has fired.
            if (sendWasEnabled)
                *sendWasEnabled = send->isEnabled();
            QTest::mouseClick(dialog->findChild<ui::Button *>(buttonName), Qt::LeftButton);
        });
    }

    // The fakes and ownCompany are declared before the container, so the container is destroyed
    // first and what its overrides refer to outlives it.
    std::shared_ptr<FakeCompanyDataSource> companies = std::make_shared<FakeCompanyDataSource>();
    std::shared_ptr<FakeMessageDataSource> messages = std::make_shared<FakeMessageDataSource>();
    std::shared_ptr<companyreviewstest::FakeCompanyReviews> reviews
        = std::make_shared<companyreviewstest::FakeCompanyReviews>();
    // Differs from the shown company "9", so by default the user is a visitor to the profile.
    std::optional<QString> ownCompany = u"1"_s;
    state::Container container;
    QWidget *window = nullptr;
    CompanyProfileScreen *screen = nullptr;
};

TEST_F(CompanyProfileScreenTest, NineHundredWideGetsTwoColumnsAndNarrowerGetsCards)
{
    // Exactly 900 is the narrowest width with two columns; 899, tried further down, already gives
    // the cards.
    open(900);
    EXPECT_NE(find<QWidget>(u"companyProfileWide"_s), nullptr);
    EXPECT_EQ(find<QLabel>(u"companyProfileTitle"_s)->text(), u"Oak Cabinets"_s);
    // The average of 4.26 is shown with one decimal, rounded to 4.3.
    EXPECT_EQ(find<QLabel>(u"companyProfileRating"_s)->text(), u"4.3"_s);
    EXPECT_EQ(find<QLabel>(u"companyProfileReviewCount"_s)->text(), u"(0 reviews)"_s);
    EXPECT_NE(find<QLabel>(u"companyProfileVerified"_s), nullptr);
    window->resize(899, 760);
    // The lookup also finds hidden widgets, so the wide layout has to be deleted, not just hidden,
    // for this to come true.
    testsupport::waitUntil([&] { return find<QWidget>(u"companyProfileWide"_s) == nullptr; });
    EXPECT_EQ(find<QWidget>(u"companyProfileWide"_s), nullptr);
    EXPECT_NE(find<QWidget>(u"companyProfileNarrow"_s), nullptr);
    EXPECT_NE(find<QWidget>(u"companyProfileContactCard"_s), nullptr);
    EXPECT_NE(find<QWidget>(u"companyProfileLocationCard"_s), nullptr);
}

TEST_F(CompanyProfileScreenTest, TheOwnCompanyIsEditedInsteadOfContacted)
{
    // Set before open(), since the screen chooses between editing and contacting from this id.
    ownCompany = u"9"_s;
    open(1000);
    EXPECT_NE(find<ui::Button>(u"companyProfileEdit"_s), nullptr);
    EXPECT_EQ(find<ui::Button>(u"companyProfileMessage"_s), nullptr);
    EXPECT_EQ(find<ui::Button>(u"companyProfileWhatsapp"_s), nullptr);
}

TEST_F(CompanyProfileScreenTest, AFailedLoadShowsTheErrorAndItsRetryLoadsAgain)
{
    companies->failing = { u"getPublicProfile"_s };
    // The window is built by hand because open() waits for the name label, which a failed load
    // does not show.
    window = new QWidget;
    screen = new CompanyProfileScreen(container, u"9"_s, window);
    window->show();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *error = screen->findChild<QWidget *>(u"companyProfileError"_s);
        return error && error->isVisible();
    }));
    // The fake must succeed again before the retry is clicked, or the second load would fail too.
    companies->failing.clear();
    screen->findChild<QWidget *>(u"companyProfileError"_s)
        ->findChild<QAbstractButton *>(u"errorStateRetry"_s)
        ->click();
    EXPECT_TRUE(testsupport::waitUntil([&] { return find<QLabel>(u"companyProfileName"_s); }));
    // Two calls are expected: the failed one and the retry.
    EXPECT_EQ(companies->count(u"getPublicProfile 9"_s), 2);
    EXPECT_EQ(companies->count(u"getCompany 9"_s), 0); // the members' record is not asked for
}

TEST_F(CompanyProfileScreenTest, AConversationStartsWithTheTrimmedMessage)
{
    open(1000);
    bool sendWasEnabled = false;
    answerPrompt(u"  Hello there \n"_s, u"startConversationSend"_s, &sendWasEnabled);
    screen->startConversation();
    // The prompt has closed by the time startConversation() returns, so the flag is already set.
    EXPECT_TRUE(sendWasEnabled);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !messages->calls.isEmpty(); }));
    // The fake records text and company id; the blanks and the line break around "Hello there" are
    // gone.
    EXPECT_EQ(messages->calls, QStringList({ u"Hello there -> 9"_s }));
    // Leaves a late error message 20 ms to appear before its absence is checked.
    testsupport::holdsFor([&] { return snackBarText().isEmpty(); }, std::chrono::milliseconds(20));
    EXPECT_EQ(snackBarText(), QString());
}

TEST_F(CompanyProfileScreenTest, CancellingSendsNothingAndAFailureIsReported)
{
    open(1000);
    answerPrompt(u"Hi"_s, u"startConversationCancel"_s, nullptr);
    screen->startConversation();
    // Absence cannot be waited for, so the empty call list is watched for a short while instead.
    testsupport::holdsFor([&] { return messages->calls.isEmpty(); }, std::chrono::milliseconds(20));
    EXPECT_TRUE(messages->calls.isEmpty());

    // From here the fake refuses, and the same screen is asked again; the refusal has to surface
    // as a snack bar.
    messages->fails = true;
    answerPrompt(u"Hi"_s, u"startConversationSend"_s, nullptr);
    screen->startConversation();
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return snackBarText() == u"Error starting conversation"_s; }));
}

struct RenderCase {
    const char *name;
    bool dark;
    const char *locale;
};

// Adds the parameter through WithParamInterface, because the fixture already derives from
// testing::Test and TestWithParam would bring in a second copy of it.
class CompanyProfileRender : public CompanyProfileScreenTest,
                             public testing::WithParamInterface<RenderCase> {
protected:
    // Puts the process-wide theme back to light after each case, even one that ended early.
    ~CompanyProfileRender() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(CompanyProfileRender, WideAndNarrow)
{
    testsupport::applyAppTheme(GetParam().dark);
    // One width on each side of the 900 limit, so both layouts are drawn.
    for (const int width : { 1100, 600 }) {
        open(width, QLocale(QString::fromLatin1(GetParam().locale)));
        // Running animations and queued work would otherwise leave a picture that differs from run
        // to run.
        testsupport::finishAnimations(*window);
        testsupport::runQueuedWork();
        const QString file = testsupport::renderFolder()
            + u"/company-profile-%1-%2.png"_s.arg(width).arg(QString::fromLatin1(GetParam().name));
        EXPECT_TRUE(window->grab().toImage().save(file));
        // The next open() makes a new window, and the null keeps the fixture's destructor from
        // deleting this one again.
        delete window;
        window = nullptr;
    }
}

// Two themes in three languages at two widths make twelve files. The name ends up in the file
// name, as in company-profile-600-dark_es.png.
INSTANTIATE_TEST_SUITE_P(Table, CompanyProfileRender,
    testing::Values(RenderCase { "light_en", false, "en" }, RenderCase { "dark_en", true, "en" },
        RenderCase { "light_pt_BR", false, "pt_BR" }, RenderCase { "dark_pt_BR", true, "pt_BR" },
        RenderCase { "light_es", false, "es" }, RenderCase { "dark_es", true, "es" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace companyprofilescreentest
