/*
 * Drives the hosted card form in a real web engine, first as a bare form with callbacks, then
 * inside the dialog that turns its report into a result and an outcome. The successful paths open
 * the form, wait for the page to load and only then run the script that types the card, since the
 * script needs the page's fields to exist. An engine that never answers skips the test, while a
 * sandbox page that answers with a failed load fails it.
 */
#include "backend_process.h"

#include "core/utils/web_forms_module.h"
#include "presentation/common/payments/cards/hosted_card_form.h"
#include "presentation/common/payments/cards/hosted_card_form_dialog.h"
#include "presentation/common/payments/cards/hosted_card_results.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Sets the fields and clicks in one script, so nothing else on the page runs between the typing
// and the submit.
const QString kFillAndSubmit = u"document.getElementById('number').value = '4111 1111 1111 1111';"
                               u"document.getElementById('month').value = '12';"
                               u"document.getElementById('year').value = '2030';"
                               u"document.getElementById('cvc').value = '737';"
                               u"document.getElementById('save').click();"_s;

// The address is taken from the running backend, so that process must outlive every view that
// loads the page.
HostedCardForm::Page sandboxPage(const backendtest::BackendProcess &backend)
{
    return { .address = QUrl(backend.baseUrl() + u"/payments-sandbox/card-form"_s),
        .channelName = u"StripeCardResult"_s,
        .authorization = {} };
}

// Whether the view loaded its page; nothing when the engine never finished (it did not start).
std::optional<bool> pageLoads(QWebEngineView *view)
{
    // Call this straight after opening the form, before events are processed: a load that finished
    // earlier is not seen here, and the wait would run its full 60 seconds and return nothing.
    std::optional<bool> loaded;
    QObject::connect(
        view->page(), &QWebEnginePage::loadFinished, view, [&loaded](bool ok) { loaded = ok; });
    if (!testsupport::waitUntil([&] { return loaded.has_value(); }, 60s))
        return std::nullopt;
    return loaded;
}

// The stand-in's card sandbox serves a card page of its own; typed into and submitted, it
// reports the saved card on the channel the page names.
TEST(HostedCardFormInBrowser, TheSandboxPageReportsATokenThroughTheChannel)
{
    // Declared first so that it is destroyed last, after the form and the window that use its
    // page.
    backendtest::BackendProcess backend(QString(), { u"--payments-sandbox"_s });
    const auto make = webFormsModuleFunction<MakeHostedCardForm>("torvanel_make_hosted_card_form");
    ASSERT_NE(make, nullptr);
    QWidget window;
    window.resize(480, 560);
    std::unique_ptr<HostedCardForm> form(make(&window));
    auto *view = qobject_cast<QWebEngineView *>(form->view());
    ASSERT_NE(view, nullptr);
    // The test gives the window no layout, so the view gets its size by hand.
    view->resize(window.size());
    window.show();

    bool failed = false;
    std::optional<QString> reported;
    form->open(sandboxPage(backend),
        { .reported = [&reported](const QString &message) { reported = message; },
            .failedToLoad = [&failed] { failed = true; } });
    const std::optional<bool> loaded = pageLoads(view);
    if (!loaded)
        GTEST_SKIP() << "the web engine did not start under this platform";
    ASSERT_TRUE(*loaded);
    EXPECT_FALSE(failed);

    // The script runs asynchronously; the token comes back later through the reported callback,
    // hence the wait on that and not on the script.
    view->page()->runJavaScript(kFillAndSubmit);
    ASSERT_TRUE(testsupport::waitUntil([&] { return reported.has_value(); }, 30s));

    // The expected token ends in 1111, the last four digits of the number typed.
    const HostedCardOutcome outcome = readStripeCardResult(*reported);
    EXPECT_EQ(outcome.token, u"sbx_pm_1111"_s);
    EXPECT_TRUE(outcome.message.isEmpty());
}

TEST(HostedCardFormInBrowser, TheAddCardPageClosesWithThePagesTokenOrWithNothing)
{
    backendtest::BackendProcess backend(QString(), { u"--payments-sandbox"_s });
    HostedCardFormDialog saving(HostedCardGateway::stripe, sandboxPage(backend), nullptr);
    ASSERT_TRUE(saving.showsPage());
    // QDialog::open returns at once, unlike exec, which lets the test go on to drive the page
    // while the dialog is up.
    saving.open();
    auto *view = saving.findChild<QWebEngineView *>();
    ASSERT_NE(view, nullptr);
    const std::optional<bool> loaded = pageLoads(view);
    if (!loaded)
        GTEST_SKIP() << "the web engine did not start under this platform";
    ASSERT_TRUE(*loaded);
    view->page()->runJavaScript(kFillAndSubmit);
    ASSERT_TRUE(testsupport::waitUntil([&] { return saving.result() == QDialog::Accepted; }, 30s));
    ASSERT_TRUE(saving.outcome().has_value());
    EXPECT_EQ(saving.outcome()->token, u"sbx_pm_1111"_s);

    HostedCardFormDialog leaving(HostedCardGateway::stripe, sandboxPage(backend), nullptr);
    leaving.open();
    // Leaves without waiting for the page to load; the click is handled before it returns, so the
    // result can be read on the next line.
    leaving.findChild<QAbstractButton *>(u"hostedCardFormClose"_s)->click();
    EXPECT_EQ(leaving.result(), QDialog::Rejected);
    EXPECT_FALSE(leaving.outcome().has_value());
}

TEST(HostedCardFormInBrowser, APageThatCannotBeReachedSaysSoAndOffersARetry)
{
    QTcpServer closed;
    // Listening without a port number makes the system pick a free one. The port is read while the
    // server listens, then the server closes, so connections to that address are refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nowhere(u"http://127.0.0.1:"_s + QString::number(closed.serverPort())
        + u"/api/v1/payments-sandbox/card-form"_s);
    closed.close();
    HostedCardFormDialog dialog(HostedCardGateway::stripe,
        { .address = nowhere, .channelName = u"StripeCardResult"_s, .authorization = {} }, nullptr);
    dialog.open();
    // Looks the button up anew at each call, because it is absent until the first load has failed.
    const auto retry
        = [&] { return dialog.findChild<QAbstractButton *>(u"hostedCardFormRetry"_s); };
    if (!testsupport::waitUntil([&] { return retry() != nullptr; }, 60s))
        GTEST_SKIP() << "the web engine did not start under this platform";
    EXPECT_EQ(dialog.findChild<QLabel *>(u"hostedCardFormFailureText"_s)->text(),
        u"The card page could not be loaded."_s);
    QPointer<QAbstractButton> first = retry();
    first->click();
    EXPECT_FALSE(first->isVisible());
    // The address still refuses, so the second attempt fails as well and a visible retry button
    // must come back, whether it is the same button or a new one.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return retry() != nullptr && retry()->isVisible(); }, 60s));
    EXPECT_FALSE(dialog.outcome().has_value());
}

} // namespace
