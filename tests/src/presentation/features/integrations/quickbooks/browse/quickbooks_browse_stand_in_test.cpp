/*
 * Runs the browse page against a backend with a pretend QuickBooks company, so requests, stored
 * links and redrawn cards are tested together. The fixture signs in and connects before it opens
 * the page; each test then waits for the first customers and moves to its tab. Clients, quotes,
 * orders and payments that a test needs are posted through the app's own API client, and results
 * are read back the same way. A log of sent requests tells whether a page was read again or came
 * from the cache. Handlers for the link sheets are set up before the click that opens them, and
 * hand back what they saw through shared pointers.
 */
#include "core/providers/http_client_provider.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/integrations/quickbooks/browse/cards/browse_record_card.h"

#include "browse_sheets_fixture.h"

#include "support/sent_request_log.h"

#include "ui/navigation/tab_bar.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace quickbooksbrowsestandintest {

using quickbookstest::Json;
using testsupport::waitUntil;

// The browse page against the stand-in's pretend QuickBooks company, with the owner of a new
// shop signed in and connected through the consent page.
class QuickBooksBrowseStandInTest : public browsesheetstest::BrowseSheetsTest {
protected:
    // The order counts: signing in comes before connecting, and the log is attached before the
    // page opens so that its first read is counted. ASSERT_NO_FATAL_FAILURE stops the setup when a
    // helper fails, as an ASSERT inside a helper leaves only that helper.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
        log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
        open(routeids::quickbooksBrowse.path.toString(), QLocale(QLocale::English), { 1280, 720 });
    }

    /// The cards of the list shown now; none while a page loads.
    [[nodiscard]] QList<BrowseRecordCard *> cards() const
    {
        // Searching the area's content and not the whole window keeps out cards that are not part
        // of the list on show.
        auto *area = window->findChild<HolderArea *>();
        QWidget *list = area ? area->content() : nullptr;
        return list ? list->findChildren<BrowseRecordCard *>() : QList<BrowseRecordCard *>();
    }

    // Takes the titles from the tooltips and in list order. Only cards already built are included,
    // so a page of 25 may give fewer.
    [[nodiscard]] QStringList titles() const
    {
        QStringList shown;
        for (auto *card : cards())
            if (auto *title = card->findChild<QLabel *>(u"browseCardTitle"_s))
                shown.append(title->toolTip());
        return shown;
    }

    [[nodiscard]] QString pageLine() const
    {
        auto *label = window->findChild<QLabel *>(u"quickBooksBrowsePageOfPages"_s);
        return label && label->isVisible() ? label->text() : QString();
    }

    // Compares the path without its query, so every page, search and filter of one kind counts as
    // a read of that kind.
    [[nodiscard]] qsizetype browseReads(const QString &entity = u"customers"_s) const
    {
        return std::count_if(log->sent.begin(), log->sent.end(), [&entity](const auto &sent) {
            return sent.encodedPath == u"/api/v1/quickbooks/browse/"_s + entity;
        });
    }

    void chooseTab(int index)
    {
        auto *tabs = find<ui::TabBar>("quickBooksBrowseTabs");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(index).center());
    }

    // Returns what lies under "data" in the reply. The tests that use the reply of get() directly
    // still have that outer level.
    [[nodiscard]] Json read(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    /// The links stored on the stand-in under /quickbooks/mappings/`kind`, each as the texts of
    /// its `local` and `theirs` keys.
    [[nodiscard]] QList<std::pair<QString, QString>> links(
        const QString &kind, const char *local, const char *theirs)
    {
        // An id may be stored as text or as a number. dump() would put quotes round a text, so
        // texts are taken as they are and only other values are dumped: 7 becomes "7".
        const auto textOf = [](const Json &value) {
            return QString::fromStdString(
                value.is_string() ? value.get<std::string>() : value.dump());
        };
        QList<std::pair<QString, QString>> stored;
        for (const Json &row : read(u"/quickbooks/mappings/"_s + kind))
            stored.append({ textOf(row[local]), textOf(row[theirs]) });
        return stored;
    }

    /// The shown card whose title is `title`, or none.
    [[nodiscard]] BrowseRecordCard *cardTitled(const QString &title) const
    {
        // Looks only among the cards of the current list, and returns null while the page loads or
        // when the card is not built.
        for (auto *card : cards()) {
            auto *label = card->findChild<QLabel *>(u"browseCardTitle"_s);
            if (label && label->toolTip() == title)
                return card;
        }
        return nullptr;
    }

    /// A sent quote of `qty` wall cabinets at `price` for a new client named `client`.
    QString sentQuoteFor(const QString &client, int qty, double price)
    {
        // Each post needs the id the one before it returned: the client for the project, the
        // project for the quote. The quote has one line, so its total is qty times price: 3 at
        // 411.50 make 1,234.50.
        const QString clientId = postedId(u"/clients"_s,
            Json { { "name", client.toStdString() }, { "email", "office@example.com" } });
        const QString project = postedId(u"/projects"_s,
            Json { { "title", "Kitchen" }, { "client_id", clientId.toStdString() } });
        return postedId(u"/quotes"_s,
            Json { { "project_id", project.toStdString() }, { "status", "sent" },
                { "currency", "USD" },
                { "line_items",
                    Json::array({ { { "name", "Shaker Wall Cabinet 30in" }, { "qty", qty },
                        { "unit_price", price } } }) } });
    }

    void search(const QString &text)
    {
        auto *field = window->findChild<ui::TextField *>(u"quickBooksBrowseSearch"_s);
        ASSERT_NE(field, nullptr);
        // Sets the whole text at once, replacing an earlier search, and Return submits it.
        field->setText(text);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    }

    void click(const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Holds the requests sent since SetUp() attached it; browseReads() counts in it.
    std::shared_ptr<testsupport::SentRequestLog> log;
};

TEST_F(QuickBooksBrowseStandInTest, PagesSearchesAndFiltersTheCustomers)
{
    // The list builds the cards near its view only.
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    // Only the page count is checked, not the total, which is the pretend company's own figure.
    ASSERT_TRUE(pageLine().startsWith(u"Page 1 of 3 • "_s)) << pageLine().toStdString();
    const QStringList first = titles();

    click(u"browsePage_2"_s);
    ASSERT_TRUE(waitUntil([this] { return pageLine().startsWith(u"Page 2 of 3"_s); }));
    // The page line can change before the cards do, so a list that is filled and differs from the
    // first is waited for too.
    ASSERT_TRUE(waitUntil([&] { return !titles().isEmpty() && titles() != first; }));
    click(u"browsePage_1"_s);
    ASSERT_TRUE(waitUntil([&] { return titles().value(0) == first.first(); }));
    // One read for page 1 and one for page 2; the return to page 1 used the cached rows.
    EXPECT_EQ(browseReads(), 2);

    // A customer's own name finds it.
    const QString wanted = first.at(1);
    auto *field = window->findChild<ui::TextField *>(u"quickBooksBrowseSearch"_s);
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field->lineEdit(), wanted);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    // Waits for the page line as well as the title: the wanted customer is on page 1 of the full
    // list already, so the title alone would pass before the search was answered.
    ASSERT_TRUE(waitUntil([&] {
        return titles().contains(wanted) && pageLine().startsWith(u"Page 1 of 1 • "_s);
    })) << titles().join(u", "_s).toStdString();

    field->setText(QString());
    click(u"quickBooksBrowseFilter_inactive"_s);
    // The fourth read: pages 1 and 2, the search, and now the filter. Emptying the field from code
    // was not a search of its own.
    ASSERT_TRUE(waitUntil([&] { return browseReads() == 4 && !titles().isEmpty(); }));
    for (auto *card : cards()) {
        // Each card listed under the inactive filter must have its chip; one without it is taken
        // for an active customer.
        auto *chip = card->findChild<QWidget *>(u"browseCardChip"_s);
        EXPECT_NE(chip, nullptr) << "an active customer among the inactive";
    }
}

TEST_F(QuickBooksBrowseStandInTest, ImportingACustomerMakesItsClientAndShowsItLinked)
{
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    BrowseRecordCard *card = nullptr;
    QString name;
    // Takes the first card that offers an import, so the test does not depend on the name of any
    // customer in the pretend company.
    for (auto *each : cards()) {
        if (auto *import = each->findChild<QAbstractButton *>(u"browseImportCustomer"_s)) {
            card = each;
            // The name is kept because the page is read again after the import, and the card held
            // here may then be gone.
            name = each->findChild<QLabel *>(u"browseCardTitle"_s)->toolTip();
            break;
        }
    }
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(
        card->findChild<QAbstractButton *>(u"browseImportCustomer"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Customer imported successfully"_s))
        << notice().toStdString();

    // The page is read again: the customer now stands linked to the client made of it.
    ASSERT_TRUE(waitUntil([&] {
        // Searches the cards anew on each try. The same customer must now have the unlink button,
        // the sign of a link.
        for (auto *each : cards()) {
            auto *title = each->findChild<QLabel *>(u"browseCardTitle"_s);
            if (title && title->toolTip() == name)
                return each->findChild<QAbstractButton *>(u"browseUnlinkCustomer"_s) != nullptr;
        }
        return false;
    }));
    // Searches the whole reply as text, which is enough to tell that a client of that name was
    // made.
    const auto clients
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/clients"_s)).data;
    EXPECT_NE(clients.dump().find(name.toStdString()), std::string::npos);
}

TEST_F(QuickBooksBrowseStandInTest, LinkingACustomerToAClientShowsItOnTheClientsPage)
{
    // The client exists before the sheet opens, so the sheet's search can find it.
    const QString clientId = postedId(u"/clients"_s,
        Json { { "name", "Cedar Homes Remodeling" }, { "email", "build@cedarhomes.example.com" },
            { "phone", "(555) 301-4410" } });
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    BrowseRecordCard *card = nullptr;
    QString name;
    for (auto *each : cards()) {
        if (each->findChild<QAbstractButton *>(u"browseLinkCustomer"_s)) {
            card = each;
            name = each->findChild<QLabel *>(u"browseCardTitle"_s)->toolTip();
            break;
        }
    }
    ASSERT_NE(card, nullptr);
    // Runs once the click below has opened the sheet. The first row is clicked only when the
    // search has brought the wanted client there; earlier, row 0 could be someone else.
    whenLinkSheetShown([](LinkSheet *sheet) {
        type(sheet, u"cedar"_s);
        ASSERT_TRUE(waitUntil(
            [sheet] { return shownTitles(sheet).value(0) == u"Cedar Homes Remodeling"_s; }));
        clickRow(sheet, 0);
    });
    QTest::mouseClick(card->findChild<QAbstractButton *>(u"browseLinkCustomer"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Customer linked successfully"_s))
        << notice().toStdString();

    // The card is found again by name, as linking reloads the list. The view button appears only
    // once the link has been read back.
    ASSERT_TRUE(waitUntil([&] {
        BrowseRecordCard *linked = cardTitled(name);
        return linked && linked->findChild<QAbstractButton *>(u"browseViewClient"_s);
    }));
    QTest::mouseClick(
        cardTitled(name)->findChild<QAbstractButton *>(u"browseViewClient"_s), Qt::LeftButton);
    // The address must end in the detail route filled with the id of the client made above, so the
    // link leads to that client and not just to some client.
    ASSERT_TRUE(waitUntil([&] {
        return location().endsWith(locationOf(routeids::clientDetail, { { u"id", clientId } }));
    })) << location().toStdString();
}

TEST_F(QuickBooksBrowseStandInTest, AnInvoiceOf1234_50MadeAnOrderFromItsSheetIsAnOrderOf1234_50)
{
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    auto *tabs = find<ui::TabBar>("quickBooksBrowseTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    search(u"1090"_s);
    ASSERT_TRUE(waitUntil([this] { return cardTitled(u"#1090"_s) != nullptr; }));
    // Checks the amount on the card first, so a wrong order below could not be blamed on a misread
    // invoice.
    EXPECT_EQ(
        cardTitled(u"#1090"_s)->findChild<QLabel *>(u"browseCardAmount"_s)->text(), u"$1,234.50"_s);

    // Set up before the link button is pressed; it uses the sheet's create button, so the invoice
    // becomes a new order and is not tied to an existing one.
    testsupport::whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
        auto *create = sheet->findChild<QAbstractButton *>(u"linkOrderCreate"_s);
        ASSERT_NE(create, nullptr);
        QTest::mouseClick(create, Qt::LeftButton);
    });
    QTest::mouseClick(cardTitled(u"#1090"_s)->findChild<QAbstractButton *>(u"browseLinkInvoice"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Invoice #1090 imported as order"_s))
        << notice().toStdString();
    const Json orders
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/orders"_s)).data;
    const std::string listed = orders.dump();
    // JSON writes the number 1234.50 as 1234.5, and this text is found in both forms. A total cut
    // at the comma, as in 1, would not match. Only the first 400 characters are printed on
    // failure.
    EXPECT_NE(listed.find("1234.5"), std::string::npos) << listed.substr(0, 400);
}

TEST_F(QuickBooksBrowseStandInTest, AnInvoiceIsLinkedToTheOrderOfItsClientAndTotal)
{
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    auto *tabs = find<ui::TabBar>("quickBooksBrowseTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    search(u"1090"_s);
    ASSERT_TRUE(waitUntil([this] { return cardTitled(u"#1090"_s) != nullptr; }));
    // The client's name is read off the card, so the order made below is for the very client the
    // invoice names.
    const QString customer
        = cardTitled(u"#1090"_s)->findChild<QLabel *>(u"browseCardLine"_s)->toolTip();

    // The shop's order for the same client: three wall units at 411.50, the invoice's 1,234.50.
    const QString quote = sentQuoteFor(customer, 3, 411.5);
    // The quote is marked accepted before an order is made from it.
    testsupport::awaitTask(
        container.read(apiClientProvider)->post(u"/quotes/"_s + quote + u"/mark-accepted"_s));
    const QString order = postedId(u"/orders/from-quote/"_s + quote,
        Json { { "payment_terms", "net_30" }, { "deposit_required", false } });

    // Shared, because the handler runs later, when the sheet opens, and the test reads the badges
    // after it.
    auto badges = std::make_shared<QStringList>();
    whenLinkSheetShown([badges](LinkSheet *sheet) {
        // The sheet opens before its orders have arrived, so rows are waited for before row 0 is
        // read.
        ASSERT_TRUE(waitUntil([sheet] { return !sheet->shown().isEmpty(); }));
        for (const LinkRowBadge &badge : sheet->row(0).badges)
            badges->append(badge.text);
        clickRow(sheet, 0);
    });
    QTest::mouseClick(cardTitled(u"#1090"_s)->findChild<QAbstractButton *>(u"browseLinkInvoice"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Invoice linked successfully"_s))
        << notice().toStdString();
    // Both badges on the first row: the order matches by client and by total, and so is offered
    // ahead of any other.
    EXPECT_EQ(*badges, (QStringList { u"Client match"_s, u"$ match"_s }));
    const Json mappings = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/quickbooks/mappings/invoices"_s))
                              .data;
    // The new order's id among the stored invoice links proves that the backend kept the link,
    // beyond what the notice says.
    EXPECT_NE(mappings.dump().find(order.toStdString()), std::string::npos);
}

TEST_F(QuickBooksBrowseStandInTest, WithMoneyHiddenTheCardsAndTheQuotesOfferedShowNoAmount)
{
    // Posted before the estimates' sheet opens, so there is at least one quote to offer. Its total
    // is 2 times 1,249.99, or 2,499.98, which must not be seen below.
    sentQuoteFor(u"Cedar Homes Remodeling"_s, 2, 1249.99);
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    auto *tabs = find<ui::TabBar>("quickBooksBrowseTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    // Both tabs have three titles or more; the leading "#" tells estimates from the customers
    // shown before.
    ASSERT_TRUE(
        waitUntil([this] { return titles().size() >= 3 && titles().first().startsWith(u"#"_s); }));
    container.notifier(financialVisibilityProvider)->toggle();
    // Cards already drawn have to change without a reload. The check for an empty list is needed
    // because all_of is true when there is nothing to check; labels not visible are passed over.
    ASSERT_TRUE(waitUntil([this] {
        const auto amounts = window->findChildren<QLabel *>(u"browseCardAmount"_s);
        return !amounts.isEmpty()
            && std::all_of(amounts.begin(), amounts.end(),
                [](QLabel *amount) { return !amount->isVisible() || amount->text() == u"***"_s; });
    }));

    auto subtitle = std::make_shared<QString>();
    whenLinkSheetShown([subtitle](LinkSheet *sheet) {
        ASSERT_TRUE(waitUntil([sheet] { return !sheet->shown().isEmpty(); }));
        *subtitle = sheet->row(0).subtitle;
        // Closed without a choice, so nothing is linked.
        sheet->window()->close();
    });
    QTest::mouseClick(
        cards().first()->findChild<QAbstractButton *>(u"browseLinkEstimate"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([subtitle] { return !subtitle->isEmpty(); }));
    // Only the amount is masked; the quote's status stays readable.
    EXPECT_EQ(*subtitle, u"*** • sent"_s);
}

TEST_F(QuickBooksBrowseStandInTest, AnEstimateLinkedToAQuoteIsStoredAndThePageIsNotReadAgain)
{
    const QString quote = sentQuoteFor(u"Cedar Homes Remodeling"_s, 4, 312.75);
    // A missing number gives an empty text, which the next line rejects; an empty search in the
    // sheet would not narrow it to this quote.
    const QString number = QString::fromStdString(read(u"/quotes/"_s + quote).value("number", ""));
    ASSERT_FALSE(number.isEmpty());
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    chooseTab(2);
    ASSERT_TRUE(
        waitUntil([this] { return titles().size() >= 3 && titles().first().startsWith(u"#"_s); }));
    const QStringList shown = titles();
    // Taken after the estimates have loaded, so any later read shows up as a difference.
    const qsizetype reads = browseReads(u"estimates"_s);
    const QString estimate = shown.first();

    whenLinkSheetShown([number](LinkSheet *sheet) {
        // Typed in lower case to prove that the search ignores case. It must leave exactly this
        // quote, and 4 at 312.75 make the $1,251.00 expected of its row.
        type(sheet, number.toLower());
        ASSERT_TRUE(waitUntil([&] { return shownTitles(sheet) == QStringList { number }; }))
            << shownTitles(sheet).join(u", "_s).toStdString();
        EXPECT_EQ(sheet->row(0).subtitle, u"$1,251.00 • sent"_s);
        clickRow(sheet, 0);
    });
    QTest::mouseClick(
        cards().first()->findChild<QAbstractButton *>(u"browseLinkEstimate"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Estimate linked successfully"_s))
        << notice().toStdString();

    // The card's title is the document number with "#" in front, while the link stores the bare
    // number; mid(1) drops the sign.
    EXPECT_EQ(links(u"estimates"_s, "quote_id", "quickbooks_doc_number"),
        (QList<std::pair<QString, QString>> { { quote, estimate.mid(1) } }));
    // The page stays as it was read: no request, the same cards.
    EXPECT_EQ(browseReads(u"estimates"_s), reads);
    EXPECT_EQ(titles(), shown);
}

TEST_F(QuickBooksBrowseStandInTest, APaymentLinksToAnyRecordedPaymentAndHidesTheirAmounts)
{
    const QString client = postedId(u"/clients"_s,
        Json { { "name", "Birchwood Kitchens" }, { "email", "ap@birchwood.example.com" } });
    const QString project = postedId(u"/projects"_s,
        Json { { "title", "Galley kitchen" }, { "client_id", client.toStdString() } });
    // Six cabinets at 487.49 come to 2,924.94, which is exactly what the three payments below add
    // up to: 1,200.25, 815.50 and 909.19.
    const QString invoice = postedId(u"/invoices"_s,
        Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
            { "status", "sent" }, { "issue_date", "2026-03-01" }, { "due_date", "2026-03-31" },
            { "line_items",
                Json::array({ Json { { "description", "Base cabinets, maple" }, { "quantity", 6 },
                    { "unit_price", 487.49 } } }) } });
    // Keeps each payment's id under its method, so the row picked in the sheet can be traced back
    // to the stored payment.
    std::map<QString, QString> payments; // by method
    for (const auto &[method, amount] : { std::pair { "Check", 1200.25 },
             std::pair { "Card", 815.5 }, std::pair { "ACH", 909.19 } })
        payments[QString::fromLatin1(method)] = postedId(u"/payments"_s,
            Json { { "invoice_id", invoice.toStdString() }, { "amount", amount },
                { "payment_method", method }, { "payment_date", "2026-03-06" } });

    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    chooseTab(5);
    // Customer cards were on show until now, so the payments' first read is waited for together
    // with cards.
    ASSERT_TRUE(
        waitUntil([this] { return browseReads(u"payments"_s) == 1 && !cards().isEmpty(); }));
    const QString customer = titles().first();

    // Each recorded payment is offered and may be chosen; the last one is.
    auto offered = std::make_shared<QStringList>();
    whenLinkSheetShown([offered](LinkSheet *sheet) {
        // All three must have arrived before the rows are checked, since row 2 is the one clicked.
        ASSERT_TRUE(waitUntil([sheet] { return sheet->shown().size() == 3; }));
        for (int row = 0; row < 3; ++row) {
            EXPECT_TRUE(sheet->row(row).enabled) << row;
            offered->append(sheet->row(row).title);
        }
        clickRow(sheet, 2);
    });
    QTest::mouseClick(
        cards().first()->findChild<QAbstractButton *>(u"browseLinkPayment"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Payment linked to QB payment from "_s + customer))
        << notice().toStdString();
    ASSERT_EQ(offered->size(), 3);
    // Must come before the sort, which may move the picked row. The part before " - " is the
    // method: "ACH - $909.19" gives "ACH", the key into `payments`.
    const QString picked = offered->at(2).section(u" - "_s, 0, 0);
    // Sorted because the test expects the three payments but no certain order of rows.
    offered->sort();
    EXPECT_EQ(*offered,
        (QStringList { u"ACH - $909.19"_s, u"Card - $815.50"_s, u"Check - $1,200.25"_s }));
    EXPECT_EQ(links(u"payments"_s, "payment_id", "quickbooks_name"),
        (QList<std::pair<QString, QString>> { { payments[picked], customer } }));
    // Linking a payment, like linking an estimate, does not read the page again.
    EXPECT_EQ(browseReads(u"payments"_s), 1);

    container.notifier(financialVisibilityProvider)->toggle();
    auto hidden = std::make_shared<QStringList>();
    auto heading = std::make_shared<QString>();
    // What a search finds for an amount, and for a method, while amounts are hidden.
    auto found = std::make_shared<QList<qsizetype>>();
    whenLinkSheetShown([hidden, heading, found](LinkSheet *sheet) {
        ASSERT_TRUE(waitUntil([sheet] { return sheet->shown().size() == 3; }));
        *hidden = shownTitles(sheet);
        // Finds the heading by its words; it ends in the amount of the QuickBooks payment, which
        // has to be masked too.
        for (const QLabel *label : sheet->findChildren<QLabel *>())
            if (label->text().contains(u"Select a payment"_s))
                *heading = label->text();
        // The ACH payment is 909.19, so "909" would find it if the search still looked at the
        // amount; "ach" shows that the search itself works.
        for (const QString &query : { u"909"_s, u"ach"_s }) {
            sheet->filter(query);
            found->append(sheet->shown().size());
        }
        sheet->window()->close();
    });
    QTest::mouseClick(
        cards().first()->findChild<QAbstractButton *>(u"browseLinkPayment"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([hidden] { return !hidden->isEmpty(); }));
    hidden->sort();
    EXPECT_EQ(*hidden, (QStringList { u"ACH - ***"_s, u"Card - ***"_s, u"Check - ***"_s }));
    EXPECT_TRUE(heading->endsWith(u"(***)"_s)) << heading->toStdString();
    // A hidden amount is not told by what a search finds.
    EXPECT_EQ(*found, (QList<qsizetype> { 0, 1 }));
}

// A shop that never connected QuickBooks.
class QuickBooksBrowseUnconnectedTest : public browsesheetstest::BrowseSheetsTest {
protected:
    // Signs in but does not connect, so the page's first read meets a shop without QuickBooks.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        open(routeids::quickbooksBrowse.path.toString(), QLocale(QLocale::English), { 1280, 720 });
    }
};

TEST_F(
    QuickBooksBrowseUnconnectedTest, ShowsTheNotConnectedViewAndItsRetryShowsTheRowsOnceConnected)
{
    QWidget *view = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        view = window->findChild<QWidget *>(u"quickBooksNotConnectedView"_s);
        return view && view->isVisible();
    }));
    // Connects while the page is open. The view found above is still used afterwards, so the page
    // is expected to keep it until Retry is pressed.
    ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
    QAbstractButton *retry = nullptr;
    // The button is found by its English text, which holds because SetUp() opens the page in
    // English.
    for (auto *button : view->findChildren<QAbstractButton *>())
        if (button->text() == u"Retry"_s)
            retry = button;
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    // The content is empty while the page loads, so both the area and its content are checked on
    // each try before cards are looked for.
    ASSERT_TRUE(waitUntil([this] {
        auto *area = window->findChild<HolderArea *>();
        return area && area->content()
            && !area->content()->findChildren<BrowseRecordCard *>().isEmpty();
    }));
}

} // namespace quickbooksbrowsestandintest
