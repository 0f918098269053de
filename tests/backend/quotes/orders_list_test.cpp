/*
 * Reads, pages and deletes orders through the backend's routes and checks what each user gets
 * back. The filter and page tests share one shop, built on first use, and count on its three
 * orders staying as they were made. The deletion test changes the list, so it builds a shop of its
 * own. Ids are compared as sorted lists, so the sequence in which the route returns orders is not
 * checked.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Ann's company of this file: three orders, each on a project of its own; the first two are of
// one client, the first is paid in full, the second cancelled. Bob's company has none.
struct OrdersShop {
    SalesShop shop;
    QString client;
    QString project;
    QStringList orders;

    OrdersShop()
    {
        client
            = idOf(shop.backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, shop.ann));
        project = shop.project();
        const Json quote { { "total", 100 }, { "client_id", client.toStdString() } };
        // Only the first order names the project and only the first two carry the client, which is
        // what lets the project filter find one order and the client filter two.
        Json first = quote;
        first["project_id"] = project.toStdString();
        orders.append(shop.order(first));
        orders.append(shop.order(quote));
        orders.append(shop.order(Json { { "total", 300 } }));
        // The payment equals the order's total of 100, so its payment status becomes paid. A
        // smaller amount would break the paymentStatus case.
        shop.backend.json("POST", u"/orders/"_s + orders[0] + u"/record-payment"_s,
            Json { { "amount", 100 }, { "method", "cash" } }, shop.ann);
        shop.backend.json(
            "POST", u"/orders/"_s + orders[1] + u"/cancel"_s, Json::object(), shop.ann);
    }
};

OrdersShop &ordersShop()
{
    // Built on the first call, inside a running test, and reused afterwards. A test that adds,
    // pays or deletes orders here would change what the others expect.
    static OrdersShop shared;
    return shared;
}

// Sorting makes two lists comparable whatever the reply's sequence. An order whose id is missing
// or not a string throws and fails the test.
QStringList idsOf(const Json &list)
{
    QStringList ids;
    for (const Json &order : list)
        ids.append(QString::fromStdString(order["id"].get<std::string>()));
    ids.sort();
    return ids;
}

struct ListCase {
    const char *name;
    const char *query; // "{client}" and "{project}" stand for the shop's
    QList<int> orders; // indexes into the shop's orders
};

class OrdersListFilters : public testing::TestWithParam<ListCase> { };

TEST_P(OrdersListFilters, NarrowTheCompanysOrders)
{
    OrdersShop &o = ordersShop();
    // The ids exist only once the shop is built, so the case table holds placeholders that are
    // filled in here.
    const QString query = QString::fromUtf8(GetParam().query)
                              .replace(u"{client}"_s, o.client)
                              .replace(u"{project}"_s, o.project);
    const Reply reply = o.shop.backend.get(u"/orders?"_s + query, o.shop.ann);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    QStringList expected;
    for (int index : GetParam().orders)
        expected.append(o.orders.at(index));
    expected.sort();
    EXPECT_EQ(idsOf(reply.data()), expected);
    // Each with its project and the invoice made with it.
    for (const Json &order : reply.data()) {
        EXPECT_EQ(order["project"]["id"], order["project_id"]) << order.dump();
        // Stops on a wrong count, because the next line indexes the first invoice.
        ASSERT_EQ(order["invoices"].size(), 1u) << order.dump();
        EXPECT_EQ(order["invoices"][0]["order_id"], order["id"]);
    }
}

// The unpaid case includes the cancelled order 1, as cancelling does not alter its payment status.
// The client alone matches 0 and 1, and adding status=active drops 1.
INSTANTIATE_TEST_SUITE_P(Backend, OrdersListFilters,
    testing::Values(ListCase { "none", "", { 0, 1, 2 } },
        ListCase { "status", "status=cancelled", { 1 } },
        ListCase { "paymentStatus", "payment_status=paid", { 0 } },
        ListCase { "unpaid", "payment_status=unpaid", { 1, 2 } },
        ListCase { "project", "project_id={project}", { 0 } },
        ListCase { "client", "client_id={client}", { 0, 1 } },
        ListCase { "clientAndStatus", "client_id={client}&status=active", { 0 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrdersList, PagesTellTheLastPageAndHoldEveryOrderOnce)
{
    OrdersShop &o = ordersShop();
    const Reply first = o.shop.backend.get(u"/orders?per_page=2&page=1"_s, o.shop.ann);
    const Reply second = o.shop.backend.get(u"/orders?per_page=2&page=2"_s, o.shop.ann);
    EXPECT_EQ(first.json["meta"]["last_page"], 2);
    EXPECT_EQ(first.json["meta"]["total"], 3);
    EXPECT_EQ(first.data().size(), 2u);
    EXPECT_EQ(second.data().size(), 1u);
    // Two sorted halves joined are not sorted as a whole, hence the second sort. An order repeated
    // or skipped between the pages would make the lists differ.
    QStringList all = idsOf(first.data()) + idsOf(second.data());
    all.sort();
    QStringList expected = o.orders;
    expected.sort();
    EXPECT_EQ(all, expected);
}

TEST(OrdersList, NeedsTheRightToViewOrdersAndShowsNoOtherCompanysOrders)
{
    OrdersShop &o = ordersShop();
    // Adds a user to the shared shop but no order, so the other tests' lists still hold.
    const QString member = o.shop.backend.memberOf(o.shop.ann, u"ivy@example.com"_s, u"member"_s);
    EXPECT_EQ(o.shop.backend.get(u"/orders"_s, member).status, 403);
    const Reply bobs = o.shop.backend.get(u"/orders?client_id="_s + o.client, o.shop.bob);
    ASSERT_EQ(bobs.status, 200);
    EXPECT_TRUE(bobs.data().empty());
}

// Deleting takes the right to edit orders, leaves another company's order alone and moves the
// order to the trash, from which it comes back.
TEST(OrderDeletion, MovesTheOrderToTheTrashForThoseWhoMayEditOrders)
{
    SalesShop s;
    const QString order = s.order(Json { { "total", 50 } });
    const QString path = u"/orders/"_s + order;

    // Both refusals come before the real deletion, and the read after them shows that the order
    // survived.
    EXPECT_EQ(s.backend.json("DELETE", path, Json::object(), s.sam).status, 403);
    EXPECT_EQ(s.backend.json("DELETE", path, Json::object(), s.bob).status, 404);
    EXPECT_EQ(s.backend.get(path, s.ann).status, 200);

    const Reply deleted = s.backend.json("DELETE", path, Json::object(), s.ann);
    ASSERT_EQ(deleted.status, 200) << deleted.bytes.toStdString();
    EXPECT_EQ(s.backend.get(path, s.ann).status, 404);
    EXPECT_TRUE(s.backend.get(u"/orders"_s, s.ann).data().empty());
    const Reply trash = s.backend.get(u"/trash/orders"_s, s.ann);
    ASSERT_EQ(trash.status, 200) << trash.bytes.toStdString();
    // Searches the raw reply for the id, so the check does not depend on how the trash list is
    // laid out.
    EXPECT_NE(trash.bytes.indexOf(order.toUtf8()), -1);
    EXPECT_EQ(
        s.backend.json("POST", u"/trash/orders/"_s + order + u"/restore"_s, Json::object(), s.ann)
            .status,
        200);
    EXPECT_EQ(s.backend.get(path, s.ann).status, 200);
}

} // namespace
