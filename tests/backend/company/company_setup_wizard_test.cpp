// The company setup wizard driven as a user would, against the backend stand-in: a new account
// creates its first company on the one page; an owner walks the four pages to create a further
// company and is switched to it.

#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "core/services/cep_lookup_service_provider.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/features/company/providers/portal_subdomain_check.h"
#include "presentation/features/company/screens/setup/company_setup_wizard_screen.h"
#include "presentation/features/company/widgets/company_currency_zone_fields.h"
#include "presentation/features/company/widgets/setup/consultation_block.h"
#include "presentation/features/company/widgets/setup/pending_invitations_banner.h"
#include "presentation/features/company/widgets/setup/setup_address_section.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/dropdown.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace companysetupwizardtest {

// Drives one CompanySetupWizardScreen at a time inside a plain window. A test picks the account
// with startSession(), builds the screen with open(), works it through type() and press(), then
// checks both the session in the container and what the backend stored.
class SetupWizard : public backendtest::LiveClientTest {
protected:
    // Set before any screen exists, so what open() builds from this container already finds the
    // live client.
    SetupWizard() { container.overrideWithValue(httpClientProvider, live); }

    ~SetupWizard() override { delete window; }

    /// Invites Dan to the owner's company as a sales member; gives the answer's status.
    int inviteDan()
    {
        // Only the status is returned, leaving the caller to assert the 201 before it relies on
        // the invitation.
        return backend
            .json("POST", u"/companies/"_s + companyId + u"/team"_s,
                Json { { "email", "dan@shop.test" }, { "role", "sales" } }, ownerToken)
            .status;
    }

    void open(bool createAdditional, const QLocale &locale = QLocale(QLocale::English))
    {
        // The screen is a child of the window and goes with it, so open() may be called
        // repeatedly, as the rendering tests do once per language. On the first call this deletes
        // null, which does nothing.
        delete window;
        window = new QWidget;
        window->resize(720, 1000);
        new LocalizationScope(window, locale);
        screen = new CompanySetupWizardScreen(
            container, createAdditional,
            [this] {
                // Counts how often the wizard asks where to go next; tests wait for 1 as the sign
                // that a save has run to its end. open() does not reset the count.
                ++leadOns;
                return u"/fabricator-onboarding"_s;
            },
            window);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(screen);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Tests read mode() and the fields straight after open(), so loading has to be over before
        // it returns.
        ASSERT_TRUE(testsupport::waitUntil([this] { return !screen->isLoading(); }));
    }

    // Finds a child by object name and by type; the result is null when either does not match. T
    // defaults to the single-line field, so only other kinds need naming, as with
    // field<ui::TextArea>.
    template <typename T = ui::TextField> T *field(const char *name) const
    {
        return screen->findChild<T *>(QString::fromLatin1(name));
    }

    // Sends real key events to the inner line edit, so the field reacts as it does to a user. Text
    // already there is not cleared first.
    void type(ui::TextField *into, const QString &text)
    {
        into->lineEdit()->setFocus();
        QTest::keyClicks(into->lineEdit(), text);
    }

    void type(ui::TextArea *into, const QString &text)
    {
        into->textEdit()->setFocus();
        QTest::keyClicks(into->textEdit(), text);
    }

    // A real click rather than click() on the object, so a disabled button ignores it.
    void press(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    [[nodiscard]] std::optional<AuthCompany> sessionCompany()
    {
        // Read afresh on each call so that polling sees the session change. Nobody signed in and a
        // user without a company both give an empty optional.
        const AuthState session = container.read(authProvider);
        return session.user ? session.user->company : std::nullopt;
    }

    // Saves the window once per theme and checks that its texts stand out from their background.
    // The name "company-setup-basic-en" gives company-setup-basic-en-light.png and
    // company-setup-basic-en-dark.png. The checks are EXPECTs, so a failure in one theme does not
    // keep the other from being rendered.
    void render(const QString &name)
    {
        const QString renders = testsupport::renderFolder();
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // Lets the widgets take in the theme change before the window is grabbed.
            QCoreApplication::processEvents();
            const QString file = name + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(window->grab().save(QDir(renders).absoluteFilePath(file + u".png"_s)));
            const QStringList unreadable = testsupport::unreadableTexts(window);
            EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        // The loop ends on dark; the theme is shared by the whole application, so it is put back
        // for the steps and tests that follow.
        ui::applyTheme(ui::Theme::light());
    }

    QWidget *window = nullptr;
    // Owned by window and replaced by each open(); a pointer taken from an earlier screen is
    // dangling after that.
    CompanySetupWizardScreen *screen = nullptr;
    int leadOns = 0;
};

TEST_F(SetupWizard, NewAccountCreatesItsFirstCompanyWithTheSuggestedPortal)
{
    const QString newcomer = backend.registerUser(u"maple@shop.test"_s);
    startSession(newcomer);
    open(false);
    // The mode follows from the account and the flag: no company gives FirstCompany, a company
    // with the flag false gives ExistingCompany, and the flag true gives AdditionalCompany for an
    // owner.
    ASSERT_EQ(screen->mode(), CompanySetupMode::FirstCompany);
    EXPECT_EQ(screen->mainButton()->text(), u"Save"_s);

    type(screen->nameField(), u"Maple Works"_s);
    // Both conditions are needed: a result alone does not end the wait while another check is
    // still running.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto &result = screen->subdomainCheck()->result();
        return result.has_value() && !screen->subdomainCheck()->isChecking();
    }));
    EXPECT_TRUE(screen->subdomainCheck()->result()->available);

    press(screen->mainButton()); // no city yet: the page stays
    // A save that must not happen gives nothing to wait for, so a wrong one gets 150 ms to show
    // itself before the check below.
    testsupport::holdsFor([this] { return !sessionCompany(); }, std::chrono::milliseconds(150));
    EXPECT_FALSE(sessionCompany());

    type(screen->addressSection()->cityField(), u"Austin"_s);
    type(screen->addressSection()->stateField(), u"TX"_s);
    press(screen->mainButton());
    // Read right after the press, before the wait below lets the save finish; later the spinner is
    // hidden again.
    EXPECT_TRUE(screen->savingSpinner()->isVisible()); // the spinner stands in the icon's place
    EXPECT_FALSE(screen->mainButton()->isEnabled());
    press(screen->mainButton()); // a second press while saving saves nothing more
    ASSERT_TRUE(testsupport::waitUntil([this] { return sessionCompany().has_value(); }));
    EXPECT_EQ(sessionCompany()->name, u"Maple Works"_s);
    // The session gaining a company and the wizard leading on are separate events, so each has its
    // own wait.
    ASSERT_TRUE(testsupport::waitUntil([this] { return leadOns == 1; }));
    EXPECT_FALSE(screen->savingSpinner()->isVisible());

    const auto stored = backend.get(u"/companies/"_s + sessionCompany()->id, newcomer).data();
    // The record may come bare or wrapped in a further "data" object; either shape is accepted.
    const auto company = stored.contains("data") ? stored["data"] : stored;
    // Nobody typed a subdomain: "maple-works" is what the page suggested for "Maple Works".
    EXPECT_EQ(company.value("subdomain", std::string()), "maple-works") << company.dump();
    EXPECT_EQ(company.value("city", std::string()), "Austin");
    // Asks the backend rather than the screen, so a company created by the second press would be
    // counted here.
    const auto companies = backend.get(u"/user/companies"_s, newcomer).data()["companies"];
    EXPECT_EQ(companies.size(), 1u) << companies.dump();
}

// The first company's page shows no postal-code field, yet the address chosen from the
// suggestions carries one: the company keeps it, so its documents print it. The suggestion names
// its country, "United States": the company keeps its code, so its documents are on Letter.
TEST_F(SetupWizard, TheFirstCompanyKeepsThePostalCodeAndCountryOfTheAddressChosen)
{
    const QString newcomer = backend.registerUser(u"elm@shop.test"_s);
    startSession(newcomer);
    open(false);
    ASSERT_EQ(screen->mode(), CompanySetupMode::FirstCompany);
    // With no field to read the code from, the test has to watch it through the section's values()
    // further down.
    ASSERT_EQ(screen->addressSection()->zipField(), nullptr);
    type(screen->nameField(), u"Elm Works"_s);
    auto *address = screen->findChild<AddressAutocompleteField *>(u"setupAddressField"_s);
    ASSERT_NE(address, nullptr);
    type(address->textField(), u"1585 Broadway"_s);
    QAbstractButton *suggestion = nullptr;
    // The layer can be null until there are suggestions to show, so both it and the button inside
    // it are looked up again on every poll.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        suggestion = address->layer()
            ? address->layer()->findChild<QAbstractButton *>(u"us-broadway-1585"_s)
            : nullptr;
        return suggestion != nullptr;
    }));
    press(suggestion);
    // The press must wait for the chosen address to reach the section, or the company could be
    // saved without its postal code.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return screen->addressSection()->values().zipCode == u"10036"_s; }));
    // No city was typed; the required one came with the suggestion, which is why New York is
    // expected below.
    press(screen->mainButton());
    ASSERT_TRUE(testsupport::waitUntil([this] { return sessionCompany().has_value(); }));

    const auto stored = backend.get(u"/companies/"_s + sessionCompany()->id, newcomer).data();
    const auto company = stored.contains("data") ? stored["data"] : stored;
    EXPECT_EQ(company.value("zip_code", std::string()), "10036") << company.dump();
    EXPECT_EQ(company.value("city", std::string()), "New York");
    EXPECT_EQ(company.value("country", std::string()), "US");
    // The paper size was never chosen on the page: "letter" shows that the stored country reached
    // the document settings as a code they recognise.
    const auto pdf
        = backend.get(u"/companies/"_s + sessionCompany()->id + u"/settings/quote-pdf"_s, newcomer);
    EXPECT_EQ(pdf.data().value("page_format", std::string()), "letter") << pdf.bytes.toStdString();
}

// The currency and the zone of a first company follow its country until the founder picks one of
// his own; the company keeps what the page showed.
TEST_F(SetupWizard, TheCurrencyAndZoneFollowTheCountryUntilTheFounderPicksHisOwn)
{
    const QString newcomer = backend.registerUser(u"cedar@shop.test"_s);
    startSession(newcomer);
    open(false);
    type(screen->nameField(), u"Cedar Works"_s);
    auto *money = screen->currencyZoneFields();
    ASSERT_NE(money, nullptr);
    // The whole name is set at once instead of key by key, and the currency and zone are expected
    // to have followed by the next line, without a wait.
    screen->addressSection()->countryField()->setText(u"Brasil"_s);
    EXPECT_EQ(money->values(), (CurrencyAndZone { u"BRL"_s, u"America/Sao_Paulo"_s }));
    // Chosen by the item's data, not its label. From here the currency counts as the founder's
    // own: the change to México below moves only the zone, and USD stays although BRL was what
    // Brasil had brought.
    money->currencyField()->setCurrentIndex(money->currencyField()->comboBox()->findData(u"USD"_s));
    screen->addressSection()->countryField()->setText(u"México"_s);
    EXPECT_EQ(money->values(), (CurrencyAndZone { u"USD"_s, u"America/Mexico_City"_s }));
    // findData() gives -1 for an entry that is not in the list, so a negative index means the zone
    // list was narrowed to the new country.
    EXPECT_LT(money->zoneField()->comboBox()->findData(u"America/Sao_Paulo"_s), 0);

    type(screen->addressSection()->cityField(), u"Guadalajara"_s);
    press(screen->mainButton());
    ASSERT_TRUE(testsupport::waitUntil([this] { return sessionCompany().has_value(); }));
    // The stored values have to match what the page last showed: the picked currency, the zone
    // that followed, and "México" turned into its code.
    const Json company = backend.get(u"/companies/"_s + sessionCompany()->id, newcomer).data();
    EXPECT_EQ(company["currency"], "USD") << company.dump();
    EXPECT_EQ(company["timezone"], "America/Mexico_City");
    EXPECT_EQ(company["country"], "MX");
}

TEST_F(SetupWizard, OwnerWalksFourPagesAndIsSwitchedToTheNewCompany)
{
    startSession(ownerToken);
    open(true);
    ASSERT_EQ(screen->mode(), CompanySetupMode::AdditionalCompany);
    EXPECT_FALSE(screen->backButton()->isVisible());

    press(screen->mainButton()); // no name
    // Steps count from zero, so the four pages are 0 to 3; staying on 0 means the missing name
    // held the wizard back.
    EXPECT_EQ(screen->currentStep(), 0);
    type(screen->nameField(), u"Birch Branch"_s);
    // Only the name was typed; the trade name took it over by itself.
    EXPECT_EQ(field("setupTradeNameField")->text(), u"Birch Branch"_s);
    press(screen->mainButton());
    ASSERT_EQ(screen->currentStep(), 1);
    // The second page may be passed with nothing filled in, unlike the first, which needs a name,
    // and the third, which needs a city.
    EXPECT_TRUE(screen->skipButton()->isVisible());
    press(screen->skipButton());
    ASSERT_EQ(screen->currentStep(), 2);
    press(screen->mainButton()); // no city
    EXPECT_EQ(screen->currentStep(), 2);
    type(screen->addressSection()->countryField(), u"USA"_s);
    type(screen->addressSection()->cityField(), u"Denver"_s);
    type(screen->addressSection()->stateField(), u"CO"_s);
    press(screen->mainButton());
    ASSERT_EQ(screen->currentStep(), 3);
    EXPECT_EQ(screen->mainButton()->text(), u"Save"_s);

    // A plain square encoded to PNG in memory gives real image bytes without a file on disk. The
    // buffer has to be open for writing before save() can use it.
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && logo.save(&buffer, "PNG"));
    screen->takeLogo(png); // as the picker hands over a cropped logo

    press(screen->mainButton());
    ASSERT_TRUE(testsupport::waitUntil([this] { return leadOns == 1; }));
    ASSERT_TRUE(sessionCompany());
    EXPECT_EQ(sessionCompany()->name, u"Birch Branch"_s);
    // A different id proves that a company was created and the session moved to it, rather than
    // the owner's first company being renamed.
    EXPECT_NE(sessionCompany()->id, companyId);
    // A missing logo is read as an empty one, so both fail here.
    EXPECT_FALSE(sessionCompany()->logo.value_or(QString()).isEmpty());
}

TEST_F(SetupWizard, MemberCompletesTheProfileOfTheirCompany)
{
    startSession(ownerToken);
    open(false);
    ASSERT_EQ(screen->mode(), CompanySetupMode::ExistingCompany);
    // The page starts from the stored record, so the name needs no typing and the first press
    // below can already move on.
    EXPECT_EQ(screen->nameField()->text(), u"Oak Cabinets"_s);
    type(field<ui::TextArea>("setupDescriptionField"), u"Kitchens made to measure"_s);
    // Two presses pass the first page and the contact page, the latter through the main button
    // this time instead of Skip.
    press(screen->mainButton());
    press(screen->mainButton());
    type(screen->addressSection()->cityField(), u"Boise"_s);
    type(screen->addressSection()->stateField(), u"ID"_s);
    press(screen->mainButton());
    ASSERT_EQ(screen->currentStep(), 3);
    press(screen->mainButton());
    ASSERT_TRUE(testsupport::waitUntil([this] { return leadOns == 1; }));

    // The same id before and after shows that the save went to the existing record.
    EXPECT_EQ(sessionCompany()->id, companyId) << "an update creates no company";
    const auto stored = backend.get(u"/companies/"_s + companyId, ownerToken).data();
    const auto company = stored.contains("data") ? stored["data"] : stored;
    EXPECT_EQ(company.value("description", std::string()), "Kitchens made to measure");
    EXPECT_EQ(company.value("city", std::string()), "Boise");
}

TEST_F(SetupWizard, InvitedNewcomerJoinsFromTheBannerInsteadOfCreating)
{
    // The invitation is made before Dan has an account; what ties the two together is the address
    // he then registers with.
    ASSERT_EQ(inviteDan(), 201);
    const QString dan = backend.registerUser(u"dan@shop.test"_s);
    // Done before the session starts and the screen opens, since the banner offers its accept
    // button only to a verified address.
    backend.verifyEmail(u"dan@shop.test"_s, dan);
    startSession(dan);
    open(false);
    PendingInvitationsBanner *banner = screen->invitationsBanner();
    // open() waits for the screen's own loading, not for the invitations, so the banner needs its
    // own wait.
    ASSERT_TRUE(testsupport::waitUntil([banner] { return banner->isVisible(); }));
    ASSERT_EQ(banner->acceptButtons().size(), 1);
    QStringList texts;
    for (const QLabel *label : banner->findChildren<QLabel *>())
        texts.append(label->text());
    // The full sentence is compared, so it has to name both the inviter and the company.
    EXPECT_TRUE(texts.contains(u"Tester invited you to join Oak Cabinets"_s))
        << texts.join(u'|').toStdString();

    render(u"company-setup-invitation-en"_s);

    press(banner->acceptButtons().front());
    ASSERT_TRUE(testsupport::waitUntil([this] { return sessionCompany().has_value(); }));
    // Joining puts the inviting company into the session; no form was filled in or saved.
    EXPECT_EQ(sessionCompany()->id, companyId);
}

// Whoever holds the invited address unverified has the mailed link; the banner does not stand
// in for it.
TEST_F(SetupWizard, AnUnverifiedNewcomerSeesTheInvitationWithoutTheWayToAcceptIt)
{
    ASSERT_EQ(inviteDan(), 201);
    // The same start as the test above except that verifyEmail() is left out, which is the one
    // thing that disables the button.
    startSession(backend.registerUser(u"dan@shop.test"_s));
    open(false);
    PendingInvitationsBanner *banner = screen->invitationsBanner();
    ASSERT_TRUE(testsupport::waitUntil([banner] { return banner->isVisible(); }));
    // The button is there but disabled, so the invitation stays visible to somebody who cannot
    // accept it here.
    ASSERT_EQ(banner->acceptButtons().size(), 1);
    EXPECT_FALSE(banner->acceptButtons().front()->isEnabled());
}

TEST_F(SetupWizard, PostalCodeFillsOnlyTheEmptyAddressFields)
{
    // The postal services answer from the scripted server.
    auto postal
        = std::make_shared<http::Client>(http::BaseOptions { .baseUrl = server.url().toString() });
    // Both clients the service takes are the same one, so whichever it asks, the request lands on
    // the scripted server. The override comes before open() so that the screen is built with it.
    container.overrideWithValue(cepLookupServiceProvider,
        std::make_shared<CepLookupService>(postal, postal, container.read(appClockProvider)));
    // The path holds the bare digits while the answer writes the code with its hyphen; the field
    // is expected to end up with the latter.
    server.script("GET", u"/ws/01310100/json"_s,
        testsupport::ScriptedReply::json(200,
            { { "cep", "01310-100" }, { "logradouro", "Avenida Paulista" },
                { "bairro", "Bela Vista" }, { "localidade", "São Paulo" }, { "uf", "SP" } }));
    startSession(ownerToken);
    open(true);
    type(screen->nameField(), u"Ipe Moveis"_s);
    press(screen->mainButton());
    press(screen->mainButton());
    ASSERT_EQ(screen->currentStep(), 2);
    SetupAddressSection *address = screen->addressSection();
    // A Brazilian company's code goes to the postal service.
    type(address->countryField(), u"Brazil"_s);
    // Typed before the code on purpose of order: the lookup fills only what is empty, so the city
    // must be there when the answer, which says São Paulo, comes in.
    type(address->cityField(), u"Santos"_s);
    type(address->zipField(), u"01310100"_s);
    // The state was left empty, so its turning to SP is the sign that the answer has been applied.
    ASSERT_TRUE(testsupport::waitUntil([address] { return address->values().state == u"SP"_s; }));
    EXPECT_EQ(address->zipField()->text(), u"01310-100"_s);
    // The address line is put together from the street and the district of the answer, joined by a
    // comma.
    EXPECT_EQ(address->values().address, u"Avenida Paulista, Bela Vista"_s);
    EXPECT_EQ(address->values().city, u"Santos"_s) << "a typed city stays";
    EXPECT_FALSE(address->isLookingUpPostalCode());
}

TEST_F(SetupWizard, RendersEveryStep)
{
    startSession(ownerToken);
    // Three languages, four pages and two themes make 24 images. The last page is never saved, so
    // each round starts from the same account.
    const QList<std::pair<QLocale, QString>> languages = { { QLocale(QLocale::English), u"en"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt_BR"_s },
        { QLocale(QLocale::Spanish, QLocale::Spain), u"es"_s } };
    for (const auto &[locale, code] : languages) {
        open(true, locale);
        type(screen->nameField(), u"Birch & Co"_s);
        // Waits for the subdomain answer so that the picture shows the settled page and not a
        // check in progress.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return screen->subdomainCheck()->result().has_value()
                && !screen->subdomainCheck()->isChecking();
        }));
        render(u"company-setup-basic-"_s + code);
        press(screen->mainButton());
        render(u"company-setup-contact-"_s + code);
        press(screen->mainButton());
        // Without a city the press below would not leave the address page, and the review page
        // would never be rendered.
        type(screen->addressSection()->cityField(), u"Denver"_s);
        type(screen->addressSection()->stateField(), u"CO"_s);
        render(u"company-setup-address-"_s + code);
        press(screen->mainButton());
        ASSERT_EQ(screen->currentStep(), 3);
        render(u"company-setup-review-"_s + code);
    }
}

TEST_F(SetupWizard, RendersTheFirstCompanyPageWithAConsultation)
{
    const QString newcomer = backend.registerUser(u"elm@shop.test"_s);
    startSession(newcomer);
    // Nothing is saved between rounds, so the newcomer still has no company and each open() leads
    // to the first-company page again; this makes six images.
    const QList<std::pair<QLocale, QString>> languages = { { QLocale(QLocale::English), u"en"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt_BR"_s },
        { QLocale(QLocale::Spanish, QLocale::Spain), u"es"_s } };
    for (const auto &[locale, code] : languages) {
        open(false, locale);
        // Each round builds a new screen, so one click per round is enough to tick the box; the
        // events are then processed so that the page has changed before it is grabbed.
        press(screen->findChild<ui::Checkbox *>(u"consultationCheckbox"_s));
        QCoreApplication::processEvents();
        render(u"company-setup-first-"_s + code);
    }
}

} // namespace companysetupwizardtest
