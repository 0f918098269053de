// The stand-in's refusals of a paid order's money as the pages show them: worded from the
// catalogue in the user's language, the order's number and its money in its own currency, real
// (a Brazilian shop's order in reais, read in English, Portuguese and Spanish).

#include "live_client.h"

#include "core/constants/localization_constants.h"
#include "core/errors/error_messages.h"
#include "core/utils/numbers/app_currency.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace moneyrefusalwordstest {

class MoneyRefusalWords : public backendtest::LiveClientTest {
protected:
    QString made(const QString &path, const Json &body)
    {
        const backendtest::Reply reply = backend.json("POST", path, body, ownerToken);
        EXPECT_LT(reply.status, 300) << path.toStdString() << ' ' << reply.bytes.toStdString();
        return QString::fromStdString(reply.data()["id"].get<std::string>());
    }

    // What the page shows of the refusal of `body` sent to `path` by the application's client.
    QString refusalOf(const QString &path, const Json &body)
    {
        try {
            awaitTask(apiClient()->post(path, body));
        } catch (...) {
            // The exception has to be taken inside the handler: outside it there is no current
            // one.
            return friendlyErrorMessage(std::current_exception());
        }
        // An accepted request gives a word that none of the expected texts equals, so the
        // comparison fails.
        return u"taken"_s;
    }
};

// The order is worth 3 x 1520.35 = 4561.05. It is first paid in full, for the refusals of a
// further payment and of cancelling, then partly refunded, for the refusal of too high an amount.
// The refusals must leave the money as it was, which lets one order serve the three languages.
TEST_F(MoneyRefusalWords, AreTheCatalogueInTheUsersLanguageWithTheOrdersMoney)
{
    // The payments below name this method, so it is made before them.
    backend.json("POST", u"/payment-methods"_s, Json { { "name", "cash" } }, ownerToken);
    const QString project = made(u"/projects"_s, Json { { "title", "Cozinha Souza" } });
    const QString quote = made(u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "currency", "BRL" }, { "status", "sent" },
            { "line_items",
                Json::array({ Json {
                    { "name", "Armário base" }, { "qty", 3 }, { "unit_price", 1520.35 } } }) } });
    made(u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object());
    const QString order = made(u"/orders/from-quote/"_s + quote, Json::object());
    const std::string number = backend.get(u"/orders/"_s + order, ownerToken).data()["number"];
    const QString paid = u"/orders/"_s + order + u"/record-payment"_s;
    const Json all
        = backend
              .json("POST", paid, Json { { "method", "cash" }, { "amount", 4561.05 } }, ownerToken)
              .data();
    // The first two refusals depend on this state, so the test stops here if it is not reached.
    ASSERT_EQ(all["payment_status"], "paid") << all.dump();
    const QString payment = QString::fromStdString(all["payments"][0]["id"].get<std::string>());

    // The texts are written out here, not read from the catalogue, so a change of wording there
    // has to be made here too.
    const struct {
        QLocale locale;
        const char *locale_code;
        const char *paidInFull; // with the order's number
        const char *holdsMoney; // with the number and what is paid
        const char *aboveBalance; // with the number and what is still owed
    } languages[] = {
        { QLocale(QLocale::English, QLocale::UnitedStates), "en-US",
            "Order %1 is paid in full: nothing is due on it.",
            "Order %1 has %2 paid on it: refund the payments or move them to another invoice "
            "first.",
            "The amount is more than order %1 still owes (%2)." },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt-BR",
            "O pedido %1 está totalmente pago: não há nada a receber.",
            "O pedido %1 tem %2 pagos: reembolse os pagamentos ou mova-os para outra fatura antes.",
            "O valor é maior do que o pedido %1 ainda deve (%2)." },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es-ES",
            "El pedido %1 está pagado por completo: no hay nada pendiente.",
            "El pedido %1 tiene %2 pagados: reembolse los pagos o muévalos a otra factura antes.",
            "El importe supera lo que el pedido %1 aún debe (%2)." },
    };
    const QString orderNumber = QString::fromStdString(number);
    for (const auto &language : languages) {
        SCOPED_TRACE(language.locale_code);
        QWidget root;
        // Holds for one turn of the loop. It is declared after root so that it is destroyed before
        // the widget whose address it was given.
        const LocalizationScope scope { &root, language.locale };
        // The language decides how the figure is written, while the currency stays the order's
        // own.
        const auto reais = [&](double amount) {
            return CurrencyFormatter::format(AppCurrency::fromCode(u"BRL"_s),
                LocaleCode::parse(QString::fromLatin1(language.locale_code)), amount);
        };
        EXPECT_EQ(refusalOf(paid, Json { { "method", "cash" }, { "amount", 100 } }),
            QString::fromUtf8(language.paidInFull).arg(orderNumber));
        EXPECT_EQ(refusalOf(u"/orders/"_s + order + u"/cancel"_s, Json::object()),
            QString::fromUtf8(language.holdsMoney).arg(orderNumber, reais(4561.05)));
    }

    // With part of it refunded, more than the rest is refused with what is still owed.
    ASSERT_EQ(backend
                  .json("POST", u"/payments/"_s + payment + u"/refund"_s,
                      Json { { "amount", 1234.56 } }, ownerToken)
                  .status,
        200);
    // Of 4561.05 paid, 3326.49 is left, so 1234.56 is owed again and 2000 is above it. An amount
    // within what is owed could be taken instead, and the next language would then meet another
    // balance.
    for (const auto &language : languages) {
        SCOPED_TRACE(language.locale_code);
        QWidget root;
        const LocalizationScope scope { &root, language.locale };
        const QString owed = CurrencyFormatter::format(AppCurrency::fromCode(u"BRL"_s),
            LocaleCode::parse(QString::fromLatin1(language.locale_code)), 1234.56);
        EXPECT_EQ(refusalOf(paid, Json { { "method", "cash" }, { "amount", 2000 } }),
            QString::fromUtf8(language.aboveBalance).arg(orderNumber, owed));
    }
}

} // namespace moneyrefusalwordstest
