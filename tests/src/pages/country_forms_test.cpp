// The company's form and the new client's form of shops of three countries, opened through the
// application's route table in Brazilian Portuguese: the tax id, the postal code and the state
// are labelled as the shop's country names them, and a client typed in another country takes
// that country's names. The Lisbon shop's forms are saved as pictures for people to look at
// (build/ui-renders/country-*.png).

#include "core/network/api_client.h"

#include "../presentation/features/auth/screens/auth_screen_fixture.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace countryformstest {

using authtest::Json;

struct CountryFormCase {
    const char *name;
    const char *country; // as the company writes it
    QString taxId;
    QString postalCode;
    QString state;
    QString hintHolds; // a piece of the tax id's hint
    bool pictured = false;
};

void PrintTo(const CountryFormCase &shop, std::ostream *out)
{
    *out << shop.name;
}

class CountryForms : public authtest::AuthScreenTest,
                     public testing::WithParamInterface<CountryFormCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const auto notifier = container.notifier(authProvider);
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/companies/"_s + container.read(authProvider).user->company->id,
                    Json { { "country", GetParam().country }, { "tax_id", "501234567" },
                        { "city", "Lisboa" } }));
        testsupport::awaitTask(notifier->refreshUserSilently());
    }

    // The page as it stands, 1280 wide, then 500 wide in its narrow layout, tall enough for the
    // address.
    void renderWideAndNarrow(const QString &name)
    {
        render(name + u"-pt_BR-1280"_s);
        window->resize(500, 3000);
        render(name + u"-pt_BR-500"_s);
    }

    QString labelOf(const char *field) const
    {
        const auto *shown = window->findChild<ui::TextField *>(QString::fromLatin1(field));
        return shown ? shown->label() : QString();
    }
};

TEST_P(CountryForms, NameTheTaxIdPostalCodeAndStateAsTheShopsCountryDoes)
{
    const CountryFormCase &shop = GetParam();
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    // Tall enough for the pictures to hold the address.
    open(u"/company/edit"_s, portuguese, QSize(1280, 1500));
    ASSERT_TRUE(testsupport::waitUntil([&] { return labelOf("taxIdField") == shop.taxId; }))
        << labelOf("taxIdField").toStdString();
    EXPECT_EQ(labelOf("companyZipField"), shop.postalCode);
    EXPECT_EQ(labelOf("companyStateField"), shop.state);
    const auto *hint = window->findChild<QLabel *>(u"taxIdHint"_s);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains(shop.hintHolds)) << hint->text().toStdString();
    if (shop.pictured)
        renderWideAndNarrow(u"country-company-form-"_s + QString::fromLatin1(shop.name));

    open(u"/clients/create"_s, portuguese, QSize(1280, 2000));
    ASSERT_TRUE(testsupport::waitUntil([&] { return labelOf("clientZip") == shop.postalCode; }))
        << labelOf("clientZip").toStdString();
    EXPECT_EQ(labelOf("clientState"), shop.state);
    if (shop.pictured)
        renderWideAndNarrow(u"country-client-form-"_s + QString::fromLatin1(shop.name));
    // A client in Brazil is addressed as Brazil does.
    auto *country = window->findChild<ui::TextField *>(u"clientCountry"_s);
    ASSERT_NE(country, nullptr);
    country->lineEdit()->setFocus();
    country->lineEdit()->selectAll();
    QTest::keyClicks(country->lineEdit(), u"Brasil"_s);
    EXPECT_EQ(labelOf("clientZip"), u"CEP"_s);
    EXPECT_EQ(labelOf("clientState"), u"Estado"_s);
}

INSTANTIATE_TEST_SUITE_P(Shops, CountryForms,
    testing::Values(CountryFormCase { "lisbon", "Portugal", u"NIF"_s, u"Código Postal"_s,
                        u"Distrito"_s, u"Seu NIF"_s, true },
        CountryFormCase {
            "saoPaulo", "Brasil", u"CNPJ / CPF"_s, u"CEP"_s, u"Estado"_s, u"Seu CNPJ / CPF"_s },
        CountryFormCase {
            "guadalajara", "México", u"RFC"_s, u"Código Postal"_s, u"Estado"_s, u"Seu RFC"_s },
        CountryFormCase { "boston", "United States", u"EIN / Tax ID"_s, u"ZIP Code"_s, u"Estado"_s,
            u"Seu EIN / Tax ID"_s },
        // A country without names of its own: the neutral ones, none of Brazil's.
        CountryFormCase { "copenhagen", "Dinamarca", u"Identificação fiscal"_s, u"Código Postal"_s,
            u"Região"_s, u"VAT number"_s, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace countryformstest
