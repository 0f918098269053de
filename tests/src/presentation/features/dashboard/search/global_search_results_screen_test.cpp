#include "core/network/api_client.h"
#include "presentation/features/dashboard/search/global_search_results_screen.h"
#include "presentation/features/dashboard/search/search_result_row.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace globalsearchscreentest {

using authtest::Json;

// The search page over Ana's session on the stand-in, whose company has an "Oakley" client,
// quote and invoice.
class GlobalSearchScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // If the backend can't be used, setup stops here and the test body is skipped.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const auto client = container.read(apiClientProvider);
        // Each post is awaited, so all three records exist before a test can search for them.
        testsupport::awaitTask(client->post(u"/clients"_s, Json { { "name", "Oakley Home" } }));
        testsupport::awaitTask(client->post(u"/quotes"_s,
            Json { { "number", "Q-100" }, { "name", "Oakley kitchen" }, { "total", 1200 } }));
        testsupport::awaitTask(client->post(u"/invoices"_s,
            Json { { "invoice_number", "INV-9" }, { "client_name", "Oakley Home" },
                { "total", 300 } }));
    }

    // Lists each kind once, in the order its first row is found. Two clients and a quote give two
    // kinds, so waiting on the size means waiting for variety, not for a number of rows.
    QList<GlobalSearchResultType> shownKinds()
    {
        QList<GlobalSearchResultType> kinds;
        for (auto *row : window->findChildren<SearchResultRow *>())
            if (!kinds.contains(row->item().type))
                kinds.append(row->item().type);
        return kinds;
    }
};

TEST_F(GlobalSearchScreenTest, FindsAClientAQuoteAndAnInvoiceAndOpensOne)
{
    // An empty query must show the prompt and put the focus in the field, ready for typing.
    open(u"/global-search-results?q="_s);
    auto *field = find<QLineEdit>("globalSearchField");
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->hasFocus(); }));
    EXPECT_NE(window->findChild<QWidget *>(u"globalSearchEmpty"_s), nullptr);

    QTest::keyClicks(field, u"Oakley"_s);
    QTest::keyClick(field, Qt::Key_Return);
    // At least three, because other kinds may match too; the loop below checks that the three
    // expected ones are among them.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownKinds().size() >= 3; }));
    const auto kinds = shownKinds();
    render(u"search-results"_s);
    for (const auto kind : { GlobalSearchResultType::Client, GlobalSearchResultType::Quote,
             GlobalSearchResultType::Invoice })
        EXPECT_TRUE(kinds.contains(kind));

    // One character more keeps the results; emptying the field shows the prompt at once.
    field->selectAll();
    // The O replaces the selected Oakley. Return is not pressed, so the rows of the last search
    // must still be there.
    QTest::keyClicks(field, u"O"_s);
    EXPECT_FALSE(window->findChildren<SearchResultRow *>().isEmpty());
    // Deletes the single O and leaves the field empty, which must bring back the prompt without
    // Return.
    QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"globalSearchEmpty"_s) != nullptr; }));

    QTest::keyClicks(field, u"Q-100"_s);
    QTest::keyClick(field, Qt::Key_Return);
    SearchResultRow *quote = nullptr;
    // Waits for a quote row in particular, as rows of other kinds would not lead to the quote
    // page.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (auto *row : window->findChildren<SearchResultRow *>())
            if (row->item().type == GlobalSearchResultType::Quote)
                quote = row;
        return quote != nullptr;
    }));
    // Clicks near the row's top left corner rather than its centre.
    QTest::mouseClick(quote, Qt::LeftButton, {}, QPoint(20, 10));
    // Only the start of the address is compared, which leaves the quote's id open.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return location().startsWith(u"/quotes/detail/"_s); }));
}

TEST_F(GlobalSearchScreenTest, ResultsReadInEachLanguage)
{
    for (const QLocale &locale :
        { QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // The window and router are dropped so that the page is built anew in the next language;
        // clearing the pointer keeps it from referring to the deleted window.
        delete window;
        window = nullptr;
        appRouter.reset();
        // The query in the address starts the search by itself, with no typing or Return.
        open(u"/global-search-results?q=Oakley"_s, locale, QSize(1280, 720));
        ASSERT_TRUE(testsupport::waitUntil([&] { return shownKinds().size() >= 3; }));
        render(u"search-results-"_s + locale.name());
    }
}

} // namespace globalsearchscreentest
