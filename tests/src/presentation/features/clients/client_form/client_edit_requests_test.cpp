/*
 * Checks what travels over HTTP when a client is edited from its detail page. An interceptor on
 * the shared HTTP client records requests in order, and the fixture sorts that record into reads
 * and writes. The test opens the page, notes its reads, pushes the edit form, clears the record
 * and saves. What remains is then one write and the reloads it caused. Requests must have settled
 * before the record is read or cleared, or late loads would be counted in the wrong phase.
 */
#include "core/navigation/push_page.h"
#include "core/network/api_client.h"
#include "core/network/backend_resources.h"
#include "core/providers/http_client_provider.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/client.h"
#include "http/interceptor.h"
#include "state/readers.h"
#include "ui/text_field.h"

#include <QLineEdit>

#include <map>

using namespace Qt::StringLiterals;

namespace clienteditrequeststest {

using authtest::Json;

/// Every request as the real client sends it, with the JSON body of a write.
class RequestsSent : public http::Interceptor {
public:
    struct Sent {
        QByteArray method;
        QString path;
        Json body;
    };

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        // This points into `options`, so the body has to be copied into the record before
        // `options` is moved on. It is null when the body is not JSON, and the record then holds a
        // null value.
        const auto *json = std::get_if<nlohmann::ordered_json>(&options.body);
        // An empty method is recorded as GET; otherwise such a read would be counted among the
        // writes.
        sent.append({ options.method.isEmpty() ? QByteArray("GET") : options.method,
            options.uri().path(), json ? *json : Json() });
        co_return http::RequestStep::next(std::move(options));
    }

    QList<Sent> sent;
};

/// The client page and its edit form over the backend stand-in, signed in as the owner.
class ClientEditRequests : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // The client is created before the interceptor is added, so this POST never shows up in
        // the record.
        const Json created = testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/clients"_s,
                    Json { { "name", "Blue Oak Kitchens" }, { "email", "blue@oak.io" },
                        { "phone", "5551234" }, { "city", "Porto" } }))
                                 .data["data"];
        // Dumping and then dropping the quotes gives the same text for a numeric or a string id: 7
        // and "7" both become 7.
        clientId = QString::fromStdString(created["id"].dump()).remove(u'"');
        log = std::make_shared<RequestsSent>();
        container.read(httpClientProvider)->addInterceptor(log);
    }

    /// How often each path was read since the log was last cleared.
    std::map<QString, int> readsByPath() const
    {
        std::map<QString, int> reads;
        for (const RequestsSent::Sent &request : log->sent)
            if (request.method == "GET")
                ++reads[request.path];
        return reads;
    }

    QList<RequestsSent::Sent> writes() const
    {
        QList<RequestsSent::Sent> found;
        for (const RequestsSent::Sent &request : log->sent)
            if (request.method != "GET")
                found.append(request);
        return found;
    }

    /// Lets every reader the page watches come back, and every reload that starts run, until a
    /// round sends nothing more.
    void settleRequests()
    {
        namespace res = backendresource;
        const QStringList shown { res::clients, res::contacts, res::projects, res::quotes,
            res::orders, res::invoices, res::payments, res::paymentMethods, res::contracts,
            res::files, res::activities, res::emailLogs, res::company };
        // No record has a size of -1, so the loop runs at least once even when nothing has been
        // sent. It ends after a round in which the count did not change.
        qsizetype before = -1;
        while (before != log->sent.size()) {
            before = log->sent.size();
            testsupport::runQueuedWork();
            container.settle();
            testsupport::awaitTask(state::readersSettled(container, shown));
            testsupport::runQueuedWork();
        }
    }

    QString clientId;
    std::shared_ptr<RequestsSent> log;
};

TEST_F(ClientEditRequests, SavingAnEditSendsOnlyTheChangeAndReloadsEachReaderOnce)
{
    open(u"/clients/detail/"_s + clientId);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *page = window->findChild<QWidget *>(u"clientDetailScroll"_s);
        return page && page->isVisible();
    }));
    settleRequests();
    // Kept as the yardstick: the reloads after the save may touch only paths in this set.
    const std::map<QString, int> pageReads = readsByPath();
    ASSERT_FALSE(pageReads.empty());

    pushPage(*appRouter, u"/clients/edit/"_s + clientId);
    ui::TextField *email = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        email = window->findChild<ui::TextField *>(u"clientEmail"_s);
        return email && email->isVisible();
    }));
    // The form's own loads have to finish before the record is cleared, or they would count as
    // reloads caused by the save.
    settleRequests();
    log->sent.clear();

    // Typing then replaces the old address instead of adding to it.
    email->lineEdit()->selectAll();
    QTest::keyClicks(email->lineEdit(), u"ana@oak.io"_s);
    QAbstractButton *save = nullptr;
    // More than one button may carry this name, so the search keeps one that can be clicked.
    for (auto *button : window->findChildren<QAbstractButton *>(u"saveButton"_s))
        if (button->isVisible() && button->isEnabled())
            save = button;
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/clients/detail/"_s + clientId;
    })) << location().toStdString();
    settleRequests();

    const QList<RequestsSent::Sent> sent = writes();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.front().method, "PUT");
    EXPECT_EQ(sent.front().path, u"/api/v1/clients/"_s + clientId);
    // Name, phone and city were not touched and so must be missing from the body.
    EXPECT_EQ(sent.front().body, (Json { { "email", "ana@oak.io" } }));

    // The page read again what the write changed, each reader once: none twice, and none of
    // them beyond what the page read when it opened.
    for (const auto &[path, count] : readsByPath()) {
        EXPECT_EQ(count, 1) << path.toStdString();
        EXPECT_TRUE(pageReads.contains(path)) << path.toStdString();
    }
    // The loop above would also pass with no reads at all; this proves that the client itself was
    // fetched again.
    EXPECT_EQ(readsByPath().count(u"/api/v1/clients/"_s + clientId), 1u);
}

} // namespace clienteditrequeststest
