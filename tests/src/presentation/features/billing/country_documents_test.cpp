// The quote and the invoice of one job, printed for shops of three countries from what the
// stand-in holds and read back by pdftotext: each names its tax id, its tax and the phones as
// its country does, whatever the language the user works in.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "core/utils/pdf_fonts.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

using namespace Qt::StringLiterals;

namespace countrydocumentstest {

using authtest::Json;

// Country and language are separate fields because the test turns on their difference: two of the
// shops share "pt" yet must print different tax id names.
struct CountryCase {
    const char *name;
    const char *country; // as the company writes it
    const char *language; // the user's
    const char *currency;
    const char *taxId;
    const char *clientPhone; // stored without its country code
    double taxRate;
    QStringList printed; // on both documents
    QStringList neverPrinted;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside CountryCase. Without
// it a failure would print the struct as raw bytes.
void PrintTo(const CountryCase &shop, std::ostream *out)
{
    *out << shop.name;
}

// The screen fixture is already a GoogleTest test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class CountryDocuments : public authtest::AuthScreenTest,
                         public testing::WithParamInterface<CountryCase> {
protected:
    // A reply without "success" counts as failed. The check is an EXPECT because ASSERT cannot be
    // used in a function that returns a value, so the caller goes on with whatever data came, or
    // null.
    Json post(const QString &path, const Json &body)
    {
        const Json reply = sendElsewhere("POST", path, body);
        EXPECT_EQ(reply.value("success", false), true)
            << path.toStdString() << ": " << reply.dump();
        return reply.value("data", Json());
    }

    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // Takes an id stored as a number or as a string: 12 dumps as 12 and "12" dumps with quotes,
    // which are removed, so both give 12.
    static QString idOf(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    // The folder must live until pdftotext has read the file, and the last argument, a dash, sends
    // the text to standard output. Simplifying turns every run of spaces and line breaks into one
    // space, so a label and its value set apart in columns still match "NIF 501234567".
    static QString textOf(const QByteArray &pdf)
    {
        const testsupport::TemporaryDataFolder folder;
        return testsupport::runProgram(
            u"pdftotext"_s, { u"-layout"_s, folder.write(u"document.pdf"_s, pdf), u"-"_s })
            .out.simplified();
    }
};

TEST_P(CountryDocuments, NameTheTaxIdTheTaxAndThePhonesAsTheShopsCountryDoes)
{
    const CountryCase &c = GetParam();
    ASSERT_TRUE(useBackend());
    // A fatal failure inside a helper ends only that helper; the wrapper stops the test here,
    // before the signed-in user is read below.
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const QString company = container.read(authProvider).user->company->id;
    // The shop's country and tax id are stored before any record is made, so everything that
    // follows belongs to a shop of that country.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company,
                                   Json { { "country", c.country }, { "tax_id", c.taxId } }));
    // The client is sent without a country, and the phone without its country code.
    const QString client = idOf(post(u"/clients"_s,
        Json { { "name", "Marta Lima" }, { "email", "marta@lima.example" },
            { "phone", c.clientPhone } }));
    const QString project = idOf(post(u"/projects"_s,
        Json { { "title", "Marta's kitchen" }, { "client_id", client.toStdString() } }));
    // Both lines carry the shop's rate, which the expected labels repeat, as in "IVA (23%)". The
    // amounts themselves are not looked for.
    const auto line = [&](const char *name, double qty, double price) {
        return Json { { "type", "product" }, { "name", name }, { "qty", qty },
            { "unit_price", price }, { "is_taxable", true }, { "tax_rate", c.taxRate } };
    };
    const QString quote = idOf(post(u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "status", "sent" },
            { "currency", c.currency },
            { "line_items",
                Json::array({ line("B60", 3, 412.35), line("Quartz top", 2.5, 389.9) }) } }));
    // Each step needs the one before: the sent quote is accepted, the order is made from it, and
    // the invoice is found by the order's id.
    post(u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object());
    const QString order = idOf(post(u"/orders/from-quote/"_s + quote, Json::object()));
    // The order bills itself at once.
    const Json invoices = sendElsewhere("GET", u"/invoices?order_id="_s + order)["data"];
    ASSERT_EQ(invoices.size(), 1u) << invoices.dump();
    const QString invoice = idOf(invoices[0]);

    const AppLocalizations l10n(QString::fromLatin1(c.language));
    // The quote's builder works from inputs gathered beforehand, while the invoice's builder is
    // given the container and the id. Both use the detailed pricing.
    const QuotePdfInputs inputs = testsupport::awaitTask(gatherQuotePdfInputs(
        container, u"detailed"_s, Quote::fromJson(get(u"/quotes/"_s + quote)), {}));
    const QString quoteText
        = textOf(buildQuotePdf(inputs, l10n, PdfFonts::shared().loadTheme()).bytes);
    const QString invoiceText = textOf(testsupport::awaitTask(
        buildInvoicePdf(container, l10n, invoice, { .pricingMode = u"detailed"_s }))
                                           .bytes);
    // EXPECT rather than ASSERT, so one run reports every missing or unwanted text in both
    // documents.
    for (const auto &[document, text] :
        { std::pair { "quote", quoteText }, std::pair { "invoice", invoiceText } }) {
        for (const QString &shown : c.printed)
            EXPECT_TRUE(text.contains(shown)) << document << ": " << shown.toStdString() << " in\n"
                                              << text.toStdString();
        for (const QString &absent : c.neverPrinted)
            EXPECT_FALSE(text.contains(absent))
                << document << ": " << absent.toStdString() << " in\n"
                << text.toStdString();
    }
}

// The unwanted phones are what North American grouping would give: 11987654321 with its leading 1
// taken as a country code becomes (198) 765-4321, and 33 1234 5678 becomes (331) 234-5678. The
// unwanted words are mostly other countries' names for the tax id.
INSTANTIATE_TEST_SUITE_P(Shops, CountryDocuments,
    testing::Values(
        // A Lisbon shop whose people work in Brazilian Portuguese.
        CountryCase { "PortugueseShopInBrazilianPortuguese", "Portugal", "pt", "EUR", "501234567",
            "213456789", 23, { u"NIF 501234567"_s, u"IVA (23%)"_s, u"213 456 789"_s },
            { u"CNPJ"_s, u"CPF"_s, u"CEP"_s, u"ICMS"_s, u"PIX"_s } },
        CountryCase { "SaoPauloShop", "Brasil", "pt", "BRL", "12.345.678/0001-90", "11987654321",
            18, { u"CNPJ / CPF 12.345.678/0001-90"_s, u"Imposto (18%)"_s, u"(11) 98765-4321"_s },
            { u"(198) 765-4321"_s, u"NIF"_s } },
        CountryCase { "GuadalajaraShop", "México", "es", "MXN", "LIMM800101AB1", "33 1234 5678", 16,
            { u"RFC LIMM800101AB1"_s, u"IVA (16%)"_s, u"33 1234 5678"_s },
            { u"(331) 234-5678"_s, u"NIF"_s, u"CNPJ"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace countrydocumentstest
