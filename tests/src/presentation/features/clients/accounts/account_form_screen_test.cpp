/*
 * Drives the account form with real clicks and key presses in the app window, then checks the
 * result by reading accounts back through the API client. A test seeds data over the API where it
 * needs it, opens a route, waits for the form, types and saves. Saving finishes later in the event
 * loop, so tests poll for a stored record, a notice or a location before checking the rest. The
 * window, container and backend come from the base fixture, and the backend has to be up before
 * sign-in and seeding.
 */
#include "core/network/api_client.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/features/clients/accounts/account_form_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace accountformtest {

using authtest::Json;

/// The account form against the backend stand-in, signed in as the owner of a company.
class AccountForm : public authtest::AuthScreenTest {
protected:
    // An ASSERT inside a called function only ends that function, so the sign-in is wrapped to
    // stop the setup as well.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // Creates an account directly over the API and returns its id as bare text for use in a route.
    // dump() puts quotes around a string but not around a number, so removing them gives the same
    // form for both: "7" and 7 each become 7.
    QString account(const Json &body)
    {
        const Json data
            = testsupport::awaitTask(container.read(apiClientProvider)->post(u"/accounts"_s, body))
                  .data["data"];
        return QString::fromStdString(data["id"].dump()).remove(u'"');
    }

    // Sends a new request on every call and waits for the reply, so a poll that calls it sees
    // accounts stored since the last round.
    Json storedAccounts()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/accounts?all=true"_s))
            .data["data"];
    }

    // Searches the current window anew on each call and gives null while no form exists, which is
    // why waitForForm() tests the pointer before the visibility.
    AccountFormScreen *form() const { return window->findChild<AccountFormScreen *>(); }

    void waitForForm()
    {
        ASSERT_TRUE(testsupport::waitUntil([&] { return form() && form()->isVisible(); }));
    }

    // Replaces the field's content as a user would: click for focus, select all, delete, then
    // type. An empty text types nothing and so leaves the field cleared.
    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        ASSERT_NE(edit, nullptr) << field;
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Returns right after the click, without waiting for the save to finish; the caller polls for
    // the outcome it expects.
    void clickSave()
    {
        QAbstractButton *save = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            // More than one button can carry this name, so hidden and disabled ones are skipped.
            // With several matches the last one wins.
            for (auto *button : window->findChildren<QAbstractButton *>(u"saveButton"_s))
                if (button->isVisible() && button->isEnabled())
                    save = button;
            return save != nullptr;
        }));
        QTest::mouseClick(save, Qt::LeftButton);
    }
};

TEST_F(AccountForm, ANewAccountIsCreatedFromTheListAndItsPageOpens)
{
    // This first account makes the list non-empty, so the new one is awaited as a size of 2 and
    // read at index 1.
    account(Json { { "name", "Elm Studio" } });
    open(u"/accounts"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *fab = window->findChild<QAbstractButton *>(u"accountsNewAccount"_s);
        return fab && fab->isVisible();
    }));
    QTest::mouseClick(find<QAbstractButton>("accountsNewAccount"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(waitForForm());
    render(u"account-form-create"_s);
    // The spaces around the name are deliberate: the stored name is expected without them.
    type("accountName", u" Oak Homes "_s);
    type("accountEmail", u"office@oak.io"_s);
    clickSave();

    ASSERT_TRUE(testsupport::waitUntil([&] { return storedAccounts().size() == 2; }));
    const Json stored = storedAccounts()[1];
    EXPECT_EQ(stored["name"], "Oak Homes");
    EXPECT_EQ(stored["email"], "office@oak.io");
    EXPECT_EQ(stored["status"], "active");
    // Fields left untouched come back as null, while the language key is missing from the record
    // altogether.
    EXPECT_TRUE(stored["fax"].is_null());
    EXPECT_TRUE(stored["payment_terms"].is_null());
    EXPECT_EQ(stored["po_required"], false);
    EXPECT_FALSE(stored.contains("locale"));
    const QString id = QString::fromStdString(stored["id"].get<std::string>());
    // The page changes only after the reply has arrived, so the location is polled even though the
    // account is already stored.
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/accounts/detail/"_s + id; }))
        << location().toStdString();
    EXPECT_EQ(notice(), u"Account created successfully"_s);
}

// "Create a client too" leaves a client of the account's name and details inside it.
TEST_F(AccountForm, AnAccountSavedWithItsOwnClientHoldsIt)
{
    open(u"/accounts/create"_s);
    ASSERT_NO_FATAL_FAILURE(waitForForm());
    type("accountName", u"Granite Works"_s);
    type("accountEmail", u"desk@granite.pt"_s);
    QTest::mouseClick(find<ui::Switch>("accountCreateClient"), Qt::LeftButton);
    clickSave();

    ASSERT_TRUE(testsupport::waitUntil([&] { return storedAccounts().size() == 1; }));
    const Json clients
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/clients"_s))
              .data["data"];
    // Fatal, because the lines below index the first client.
    ASSERT_EQ(clients.size(), 1u) << clients.dump();
    EXPECT_EQ(clients[0]["name"], "Granite Works");
    EXPECT_EQ(clients[0]["email"], "desk@granite.pt");
    EXPECT_EQ(clients[0]["account_id"], storedAccounts()[0]["id"]);
}

TEST_F(AccountForm, ABlankNameAndAnEmailWithoutAtAreRefusedBeforeAnythingIsSent)
{
    open(u"/accounts/create"_s);
    ASSERT_NO_FATAL_FAILURE(waitForForm());
    type("accountName", u"   "_s);
    type("accountEmail", u"no-at-sign"_s);
    clickSave();
    // Checked without polling, so validation has to run within the click itself. Three spaces
    // count as a blank name.
    EXPECT_EQ(find<ui::TextField>("accountName")->errorText(), u"Required field"_s);
    EXPECT_EQ(find<ui::TextField>("accountEmail")->errorText(), u"Please enter a valid email"_s);
    EXPECT_FALSE(form()->isSaving());
    EXPECT_TRUE(storedAccounts().empty());
}

TEST_F(AccountForm, AnEditShowsTheStoredMoneyAndSendsOnlyWhatItChanged)
{
    const QString id = account(Json { { "name", "Oak Homes" }, { "email", "old@oak.io" },
        { "credit_limit_enabled", true }, { "credit_limit", 500 },
        { "default_commission_enabled", true }, { "default_commission_rate_type", "fixed" },
        { "default_commission_fixed_amount", 20 }, { "discount_percentage", 5 } });
    open(u"/accounts/edit/"_s + id);
    ASSERT_NO_FATAL_FAILURE(waitForForm());
    // The stored 5 is shown with two decimals, and the stored "fixed" type decides which of the
    // two commission fields is visible.
    EXPECT_EQ(find<ui::TextField>("accountDiscount")->text(), u"5.00"_s);
    EXPECT_TRUE(find<QWidget>("accountCommissionFixed")->isVisible());
    EXPECT_FALSE(find<QWidget>("accountCommissionPercentage")->isVisible());
    EXPECT_FALSE(find<ui::TextField>("accountCommissionFixed")->text().isEmpty());
    EXPECT_FALSE(find<QWidget>("accountCreateClient")->isVisible());
    render(u"account-form-edit"_s);

    // The limit was stored as enabled, so one click turns it off. That hides the amount, and the
    // save then clears the stored 500 to null.
    QTest::mouseClick(find<ui::Switch>("accountCreditEnabled"), Qt::LeftButton);
    EXPECT_FALSE(find<QWidget>("accountCreditLimit")->isVisible());
    type("accountEmail", QString());
    clickSave();
    // An edit leaves the number of accounts unchanged, so the notice is the sign that the save is
    // done.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice() == u"Account updated successfully"_s;
    })) << notice().toStdString();
    const Json stored = storedAccounts()[0];
    EXPECT_EQ(stored["credit_limit_enabled"], false);
    EXPECT_TRUE(stored["credit_limit"].is_null());
    // An emptied e-mail is left out, so the stored one stays.
    EXPECT_EQ(stored["email"], "old@oak.io");
    // Commission and discount were not touched, so they must survive the save with their seeded
    // values.
    EXPECT_EQ(stored["default_commission_fixed_amount"], 20);
    EXPECT_EQ(stored["discount_percentage"], 5);
    // The language was left as it was, so the edit does not send it and none is stored.
    EXPECT_TRUE(stored.value("locale", Json()).is_null());
}

TEST_F(AccountForm, TheDefaultTaxRateOffersActiveRatesAndWaitsWhileTheAccountIsTaxExempt)
{
    const QString company = container.read(authProvider).user->company->id;
    // Adds a tax rate to the signed-in user's company and returns its id in the same bare form as
    // account().
    const auto rate = [&](const std::string &name, double percentage, bool active) {
        const Json data = testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/companies/"_s + company + u"/tax-rates"_s,
                    Json { { "name", name }, { "tax_percentage", percentage },
                        { "is_active", active } }))
                              .data["data"];
        return QString::fromStdString(data["id"].dump()).remove(u'"');
    };
    const QString state = rate("State", 7, true);
    // Inactive, so it must be absent from the dropdown's items below.
    rate("Old county", 1.5, false);
    rate("City", 8.25, true);
    const QString id = account(Json { { "name", "Oak Homes" }, { "tax_exempt", true },
        { "default_tax_rate_id", state.toStdString() } });
    open(u"/accounts/edit/"_s + id);
    ASSERT_NO_FATAL_FAILURE(waitForForm());
    AppDropdownField *rates = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        rates = find<AppDropdownField>("accountDefaultTaxRate");
        return rates && rates->isVisible();
    }));
    QStringList texts;
    for (const DropdownItem &item : rates->items())
        texts.append(item.text);
    // The automatic choice comes first, then the active rates in the order they were added.
    // Percentages keep at least one decimal: 7 reads 7.0% and 8.25 stays 8.25%.
    EXPECT_EQ(texts,
        (QStringList { u"Automatic (account state)"_s, u"State (7.0%)"_s, u"City (8.25%)"_s }));
    // The stored rate stays selected while the field is disabled, so turning the exemption off
    // brings it back into use without a new pick.
    EXPECT_EQ(rates->value().toString(), state);
    EXPECT_FALSE(rates->isEnabled());
    EXPECT_EQ(rates->helperText(),
        u"Disabled because this account is marked Tax Exempt. Turn that off above to pick a rate."_s);

    // The account was seeded as exempt, so this click turns the exemption off, and the same
    // dropdown must be enabled at once.
    QTest::mouseClick(find<ui::Switch>("accountTaxExempt"), Qt::LeftButton);
    EXPECT_TRUE(rates->isEnabled());
    clickSave();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice() == u"Account updated successfully"_s;
    })) << notice().toStdString();
    const Json stored = storedAccounts()[0];
    EXPECT_EQ(stored["tax_exempt"], false);
    EXPECT_EQ(QString::fromStdString(stored["default_tax_rate_id"].dump()).remove(u'"'), state);
}

TEST_F(AccountForm, TheFormReadsInEachLanguage)
{
    const QString oak = account(Json { { "name", "Oak Homes" }, { "type", "builder" },
        { "email", "office@oak.io" }, { "city", "Porto" }, { "discount_percentage", 5 } });
    for (const char *language : { "en", "pt_BR", "es" }) {
        SCOPED_TRACE(language);
        // The previous round's window goes first, otherwise form() could find the old language's
        // form. open() has to set the window again before anything else uses it.
        delete window;
        open(u"/accounts/edit/"_s + oak, QLocale(QString::fromLatin1(language)), QSize(1000, 900));
        ASSERT_NO_FATAL_FAILURE(waitForForm());
        // Lets running animations end so that the rendered image shows the settled form.
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(u"account-form-"_s + QString::fromLatin1(language));
    }
}

TEST_F(AccountForm, ASaveTheBackendNeverTakesIsToldAndKeepsWhatWasTyped)
{
    const QString id = account(Json { { "name", "Oak Homes" } });
    open(u"/accounts/edit/"_s + id);
    ASSERT_NO_FATAL_FAILURE(waitForForm());
    type("accountCity", u"Porto"_s);
    // Has to come after the form is loaded, since seeding and opening the account both need the
    // backend.
    backend.reset(); // the save fails to connect
    clickSave();
    // Waits for any notice rather than the expected one, so a wrong text shows up in the
    // comparison below instead of as a timeout.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"The server does not answer. Check that it is running, then try again."_s);
    // The form must leave its saving state after the failure, with the typed city and the edit
    // route unchanged.
    EXPECT_FALSE(form()->isSaving());
    EXPECT_EQ(find<ui::TextField>("accountCity")->text(), u"Porto"_s);
    EXPECT_EQ(location(), u"/accounts/edit/"_s + id);
}

} // namespace accountformtest
