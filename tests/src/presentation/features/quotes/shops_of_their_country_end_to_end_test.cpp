// A Brazilian and a Mexican shop set up with the mouse through sign-up and the company set-up
// on an American machine, against a fresh backend stand-in that mails through a mail server on
// loopback. Nothing names their currency: the set-up offers the country's, and from then on the
// quote, its mail and approval page, the order, the invoice, the payment, the payments pages,
// the dashboard and every report tab are in reais, or in pesos written as Mexico writes them.

#include "new_shop_road_fixture.h"

#include "presentation/features/company/widgets/company_currency_zone_fields.h"

#include "support/mail_file.h"
#include "support/smtp_sink.h"
#include "ui/navigation/tab_bar.h"
#include "ui/progress/circular_progress.h"

#include <QStackedWidget>

namespace shopsoftheircountrytest {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using authtest::Json;

struct CountryShop {
    const char *name;
    const char *language; // the one the founder chooses for himself
    QLocale window; // the one the sign-up page is read in
    // Where the shop is: a suggestion of the address field, else the country, city and state
    // typed (keys of plain letters, as the test's keyboard has).
    const char *street;
    const char *suggestion;
    const char *country;
    const char *city;
    const char *state;
    const char *currency;
    const char *zone;
    QString total; // the quote's 1,200.00 as the shop writes it
    QString paid; // the payment's 1,000.50
    QRegularExpression foreign; // money of any other currency, or written as another country does
};

void PrintTo(const CountryShop &c, std::ostream *out)
{
    *out << c.name;
}

class ShopOfItsCountry : public newshoproadtest::NewShopRoad,
                         public testing::WithParamInterface<CountryShop> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        ASSERT_TRUE(useBackend({ u"--mail-authorities"_s, sink.authorities() }));
    }

    const CountryShop &shop() const { return GetParam(); }

    /// Every text a label of the window shows now.
    QStringList visibleTexts() const
    {
        QStringList texts;
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        return texts;
    }

    /// Checks that `texts` hold no money of another currency, or written as another country
    /// writes it.
    void expectOnlyTheShopsMoney(const QString &where, const QString &texts)
    {
        const QRegularExpressionMatch found = shop().foreign.match(texts);
        EXPECT_FALSE(found.hasMatch())
            << where.toStdString() << ": \"" << found.captured().toStdString() << "\" in\n"
            << texts.toStdString();
    }

    /// Signs the founder up as the sign-up page offers and sets up the shop on the company's
    /// one page: the currency and zone it offers follow the country given.
    void signUpAndSetUpTheShop()
    {
        ASSERT_NO_FATAL_FAILURE(signUp(shop().window));
        if (shop().suggestion) {
            ASSERT_NO_FATAL_FAILURE(pickAddress(u"setupAddressField"_s,
                QString::fromUtf8(shop().street), QString::fromUtf8(shop().suggestion)));
            ASSERT_TRUE(testsupport::waitUntil([this] {
                return !shown<ui::TextField>(u"setupCountryField"_s)->text().isEmpty();
            }));
        } else {
            type(u"setupCountryField"_s, QString::fromUtf8(shop().country));
            type(u"setupCityField"_s, QString::fromUtf8(shop().city));
            type(u"setupStateField"_s, QString::fromUtf8(shop().state));
        }
        auto *money = shown<CompanyCurrencyZoneFields>(u"companyCurrencyZoneFields"_s);
        ASSERT_NE(money, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return money->values()
                == CurrencyAndZone { QString::fromUtf8(shop().currency),
                       QString::fromUtf8(shop().zone) };
        })) << money->values().currency.toStdString()
            << " " << money->values().zone.toStdString();
        ASSERT_NO_FATAL_FAILURE(saveTheSetUp());
    }

    /// The last mail the mail server took, as a mail program reads it.
    Json lastMail()
    {
        EXPECT_TRUE(testsupport::waitUntil([this] { return !sink.messages().isEmpty(); }, 30s));
        if (sink.messages().isEmpty())
            return Json::object();
        const testsupport::ProgramRun read = testsupport::readMailFile(sink.messages().last());
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        return Json::parse(read.out.toStdString());
    }

    /// Issues the invoice `invoiceId` on its page and pays 1,000.50 there, by the method it
    /// offers first.
    void payOnTheInvoicePage(const QString &invoiceId)
    {
        open(u"/invoices/detail/"_s + invoiceId, language(), QSize(1280, 900));
        // Issued without mailing it first.
        click(u"invoiceActivateButton"_s);
        click(u"confirmationConfirm"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return get(u"/invoices/"_s + invoiceId)["status"] != "draft"; }));
        click(u"invoiceRecordPaymentButton"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            auto *method = shown<PaymentMethodSelectorField>(u"paymentMethod"_s);
            auto *amount = shown<ui::TextField>(u"paymentAmount"_s);
            return method && method->value().has_value() && amount && !amount->text().isEmpty();
        }));
        typeMoney(u"paymentAmount"_s, u"100050"_s);
        click(u"paymentScreenSave"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/invoices/detail/"_s);
        })) << location().toStdString()
            << " " << notice().toStdString();
    }

    /// Opens `location` in the founder's language, 1280 by 720, and waits until a label shows
    /// `expected`; gives every text shown then.
    QString readPage(const QString &location, const QString &expected)
    {
        open(location, language(), QSize(1280, 720));
        QString texts;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            texts = visibleTexts().join(u'\n');
            return texts.contains(expected);
        })) << location.toStdString()
            << ": " << expected.toStdString() << " not in\n"
            << texts.toStdString();
        return texts;
    }

    /// Saves the page as the founder reads it, 1280 by 720 and 500 wide, light and dark.
    void renderWideAndNarrow(const QString &page)
    {
        const QString base = page + u'-' + QString::fromUtf8(shop().language);
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(base + u"-1280"_s);
        window->resize(500, 900);
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(base + u"-500"_s);
        window->resize(1280, 720);
        ASSERT_TRUE(testsupport::finishAnimations(*window));
    }

    testsupport::SmtpSink sink { u"oak"_s, u"Sawdust and glue 7"_s };
};

TEST_P(ShopOfItsCountry, WritesEveryDocumentAndPageInItsOwnCurrency)
{
    ASSERT_NO_FATAL_FAILURE(signUpAndSetUpTheShop());
    const QString companyId = container.read(authProvider).user->company->id;
    const Json company = get(u"/companies/"_s + companyId);
    EXPECT_EQ(company["currency"], shop().currency) << company.dump();
    EXPECT_EQ(company["timezone"], shop().zone);
    // The founder starts in the shop's currency and zone, as every member after him.
    const Json settings
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/auth/settings"_s))
              .data["data"]["settings"];
    EXPECT_EQ(settings["currency"], shop().currency) << settings.dump();
    EXPECT_EQ(settings["timezone"], shop().zone);

    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + companyId + u"/settings/email-template/smtp"_s,
                Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "encryption", "tls" },
                    { "username", "oak" }, { "password", "Sawdust and glue 7" },
                    { "from_email", "office@oak.example" }, { "from_name", "Oak Kitchens" } }));
    post(
        u"/payment-methods"_s, Json { { "name", "Transferência" }, { "icon", "account_balance" } });
    ASSERT_NO_FATAL_FAILURE(chooseTheLanguage(QString::fromUtf8(shop().language)));
    ASSERT_NO_FATAL_FAILURE(makeTheAccountClientAndProject());
    // The quote, typed in the editor naming no currency: 2 × 450.00 and 1 × 300.00.
    ASSERT_NO_FATAL_FAILURE(typeTheQuote());
    click(u"quoteFormSave"_s);
    Json quote;
    ASSERT_NO_FATAL_FAILURE(waitForTheQuote(quote));
    EXPECT_NEAR(quote["total"].get<double>(), 1200, 0.005);
    EXPECT_EQ(quote["currency"], shop().currency);

    // The mail the client gets, and the page its link opens.
    ASSERT_NO_FATAL_FAILURE(verifyTheAddressOnTheFirstMail());
    ASSERT_NO_FATAL_FAILURE(sendTheQuote());
    const Json mail = lastMail();
    const QString html = QString::fromStdString(mail.value("html", std::string()));
    // The texts read as a reader sees them: the blank inside an amount is a blank.
    EXPECT_TRUE(mailedText(html).contains(shop().total.simplified()))
        << mailedText(html).toStdString();
    expectOnlyTheShopsMoney(u"the quote's mail"_s, mailedText(html));
    for (const Json &attachment : mail.value("attachments", Json::array()))
        expectOnlyTheShopsMoney(u"the mail's PDF"_s,
            QString::fromStdString(attachment.value("text", std::string())).simplified());
    const QString link = approvalLink(html);
    ASSERT_FALSE(link.isEmpty()) << html.toStdString();
    const auto [status, page] = browse("GET", link, {});
    ASSERT_EQ(status, 200);
    QTextDocument approval;
    approval.setHtml(page);
    const QString approvalText = approval.toPlainText().simplified();
    EXPECT_TRUE(approvalText.contains(u"Total: "_s + shop().total.simplified()))
        << approvalText.toStdString();
    expectOnlyTheShopsMoney(u"the approval page"_s, approvalText);
    ASSERT_NO_FATAL_FAILURE(approveThroughTheMailedLink(link, u"Ann Lee"_s));

    // The order and its invoice, paid in part on the invoice's page.
    QString orderId;
    openQuote();
    ASSERT_NO_FATAL_FAILURE(createTheOrderOnThePage(orderId));
    const Json order = get(u"/orders/"_s + orderId);
    EXPECT_EQ(order["currency"], shop().currency);
    expectOnlyTheShopsMoney(
        u"the order's page"_s, readPage(u"/orders/detail/"_s + orderId, shop().total));
    ASSERT_EQ(order["invoices"].size(), 1u) << order.dump();
    const QString invoiceId = idText(order["invoices"][0]);
    EXPECT_EQ(get(u"/invoices/"_s + invoiceId)["currency"], shop().currency);
    ASSERT_NO_FATAL_FAILURE(payOnTheInvoicePage(invoiceId));
    const Json payments = get(u"/payments"_s);
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    EXPECT_EQ(payments[0]["currency"], shop().currency);
    expectOnlyTheShopsMoney(
        u"the invoice's page"_s, readPage(u"/invoices/detail/"_s + invoiceId, shop().paid));

    // The payments pages, the dashboard and every report tab.
    expectOnlyTheShopsMoney(u"the payments"_s, readPage(u"/payments"_s, shop().paid));
    ASSERT_NO_FATAL_FAILURE(renderWideAndNarrow(u"shop-payments"_s));
    expectOnlyTheShopsMoney(
        u"the payment"_s, readPage(u"/payments/detail/"_s + idText(payments[0]), shop().paid));
    expectOnlyTheShopsMoney(u"the dashboard"_s, readPage(u"/dashboard"_s, shop().paid));
    open(u"/analytics"_s, language(), QSize(1280, 720));
    ui::TabBar *tabs = nullptr;
    QStackedWidget *views = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        tabs = shown<ui::TabBar>(u"reportsTabs"_s);
        views = shown<QStackedWidget>(u"reportsTabViews"_s);
        return tabs && views && views->count() > 0;
    }));
    for (int tab = 0; tab < views->count(); ++tab) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(tab).center());
        // A tab that reads its own figures shows its loader until they came.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            if (views->currentIndex() != tab)
                return false;
            for (const auto *loader :
                views->currentWidget()->findChildren<ui::CircularProgress *>())
                if (loader->isVisible())
                    return false;
            return true;
        })) << tab;
        expectOnlyTheShopsMoney(u"the report tab %1"_s.arg(tab), visibleTexts().join(u'\n'));
    }

    // Two open quotes, one in euros: each currency is counted apart, and the dashboard's figure
    // shows both amounts whole ("2 (R$ 4.000,00 · € 1,08)").
    for (const auto &[currency, price] :
        { std::pair { Json(), 1000.0 }, std::pair { Json("EUR"), 0.27 } }) {
        Json quote { { "project_id", projectId.toStdString() }, { "name", "Another offer" },
            { "line_items",
                Json::array(
                    { Json { { "name", "Island" }, { "qty", 4 }, { "unit_price", price } } }) } };
        if (!currency.is_null())
            quote["currency"] = currency;
        post(u"/quotes"_s, quote);
    }
    readPage(u"/dashboard"_s, shop().paid);
    QLabel *both = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QLabel *value : window->findChildren<QLabel *>(u"kpiFigureValue"_s))
            if (value->isVisible() && value->text().contains(u" \u00b7 "_s))
                both = value;
        return both != nullptr;
    }));
    // Laid out again, the figure has the lines it needs, each amount whole on one.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return both->heightForWidth(both->width()) <= both->height();
    })) << both->text().toStdString()
        << ": " << both->heightForWidth(both->width()) << " > " << both->height();
    EXPECT_GE(both->width(), both->fontMetrics().horizontalAdvance(shop().total))
        << both->text().toStdString();
    ASSERT_NO_FATAL_FAILURE(renderWideAndNarrow(u"shop-dashboard"_s));
}

// Any "$" that is no "R$" is money of another currency to a Brazilian shop; a Mexican one writes
// its pesos "$1,200.00", never "1.200,00 MXN" as Spain does, nor in dollars, reais or euros.
INSTANTIATE_TEST_SUITE_P(Countries, ShopOfItsCountry,
    testing::Values(
        CountryShop { "brazilianShop", "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil),
            "Avenida Paulista", "br-paulista-1578", nullptr, nullptr, nullptr, "BRL",
            "America/Sao_Paulo", u"R$\u00a01.200,00"_s, u"R$\u00a01.000,50"_s,
            QRegularExpression(u"(^|[^R])\\$|USD|€"_s) },
        CountryShop { "mexicanShop", "es-ES", QLocale(QLocale::Spanish, QLocale::Mexico), nullptr,
            nullptr, "Mexico", "Guadalajara", "Jalisco", "MXN", "America/Mexico_City",
            u"$1,200.00"_s, u"$1,000.50"_s, QRegularExpression(u"US\\$|R\\$|MX\\$|USD|MXN|€"_s) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace shopsoftheircountrytest
