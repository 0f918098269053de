// The page of an invoice's payment link, in a browser, with the stand-in's card sandbox: the
// page's own script takes the card typed into it and pays the invoice. The page before and after
// goes to build/ui-renders/invoice-pay-page-*.png.

#include "backend_process.h"

#include "support/render_folder.h"
#include "support/wait.h"

#include <QDir>
#include <QImage>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using backendtest::Json;

namespace {

// What the page's script `code` gives back; none when the page never answered.
std::optional<QString> pageAnswer(QWebEngineView &view, const QString &code)
{
    // The answer arrives through the event loop, so the wait has to run before returning. A result
    // with no text form gives an empty string, which still counts as an answer.
    std::optional<QString> answered;
    view.page()->runJavaScript(
        code, [&answered](const QVariant &value) { answered = value.toString(); });
    testsupport::waitUntil([&] { return answered.has_value(); }, 30s);
    return answered;
}

// Takes any sampled pixel with a grey level below 96 as text, looking at every second pixel of
// every second row: black (0) counts, mid grey (128) does not. An empty image has no text.
bool hasText(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 96)
                return true;
    return false;
}

// The number goes into a quoted script string as it stands, so it must not contain a single quote.
// The returned 'sent' tells only that the script reached its end, not how the charge went.
QString typed(const char *number)
{
    return u"(function () { const f = document.getElementById('card');"
           u"f.number.value = '%1'; f.month.value = '04'; f.year.value = '2031';"
           u"f.cvc.value = '737'; f.querySelector('button').click(); return 'sent'; })()"_s.arg(
               QString::fromLatin1(number));
}

TEST(InvoicePayPageInBrowser, TheCardTypedOnThePagePaysTheInvoice)
{
    backendtest::BackendProcess backend(QString(), { u"--payments-sandbox"_s });
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    const std::string client
        = backend.json("POST", u"/clients"_s, Json { { "name", "Dana Whitfield" } }, ann)
              .data()["id"];
    // The one line comes to 3 x 412.35 = 1237.05, the amount the payment is checked against at the
    // end.
    const QString invoice = QString::fromStdString(
        backend
            .json("POST", u"/invoices"_s,
                Json { { "status", "sent" }, { "currency", "USD" }, { "client_id", client },
                    { "line_items",
                        Json::array({ Json { { "description", "W3030 wall cabinet" },
                            { "quantity", 3 }, { "unit_price", 412.35 } } }) } },
                ann)
            .data()["id"]
            .get<std::string>());
    // Ann's authorization is used to create the link, but the browser is given only the URL.
    const QString link = QString::fromStdString(
        backend.json("POST", u"/invoices/"_s + invoice + u"/payment-link"_s, Json::object(), ann)
            .data()["url"]
            .get<std::string>());

    QWebEngineView view;
    view.resize(800, 900);
    view.show();
    std::optional<bool> loaded;
    // Connected before the load starts so that its end cannot be missed.
    QObject::connect(
        view.page(), &QWebEnginePage::loadFinished, &view, [&loaded](bool ok) { loaded = ok; });
    view.load(QUrl(link));
    if (!testsupport::waitUntil([&] { return loaded.has_value(); }, 60s))
        GTEST_SKIP() << "the web engine did not start under this platform";
    ASSERT_TRUE(*loaded);
    // Holds the expression, not its value: each pageAnswer call evaluates it again and sees the
    // latest message.
    const QString said = u"document.getElementById('said').textContent"_s;
    // The page as painted once the browser has drawn what it last said: text on it, unlike the
    // picture before.
    QImage shown;
    // Waits up to 10 seconds for a changed picture with text, then saves what the view shows even
    // if none came. The first call compares with a null image, so there only the text matters.
    const auto picture = [&view, &shown](const QString &name) {
        testsupport::waitUntil(
            [&] {
                const QImage now = view.grab().toImage();
                return now != shown && hasText(now);
            },
            10s);
        shown = view.grab().toImage();
        shown.save(QDir(testsupport::renderFolder()).absoluteFilePath(name));
    };
    picture(u"invoice-pay-page-800-before.png"_s);

    // The declined card goes first, while the invoice is still open; the same page then has to
    // accept a second card without a reload.
    ASSERT_EQ(pageAnswer(view, typed("4000000000000002")), u"sent"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return pageAnswer(view, said) == u"The card issuer declined the charge."_s; }, 30s))
        << pageAnswer(view, said).value_or(u"-"_s).toStdString();
    // A declined charge must leave the invoice payable.
    EXPECT_EQ(backend.get(u"/invoices/"_s + invoice, ann).data()["status"], "sent");

    ASSERT_EQ(pageAnswer(view, typed("4111 1111 1111 1111")), u"sent"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return pageAnswer(view, said).value_or(QString()).startsWith(u"Paid."_s); }, 30s))
        << pageAnswer(view, said).value_or(u"-"_s).toStdString();
    // The browser may still show the frame of the payment under way.
    shown = view.grab().toImage();
    // With the current frame just stored as the one to differ from, this waits for a newer one
    // before saving.
    picture(u"invoice-pay-page-800-paid.png"_s);
    const Json paid = backend.get(u"/invoices/"_s + invoice, ann).data();
    EXPECT_EQ(paid["status"], "paid");
    const Json payments = backend.get(u"/payments?invoice_id="_s + invoice, ann).data();
    // Two cards were tried but only one payment may be listed, so the declined attempt must not
    // appear as one.
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]["amount"], 1237.05);
    EXPECT_EQ(payments[0]["gateway"], "quickbooks");
}

} // namespace
