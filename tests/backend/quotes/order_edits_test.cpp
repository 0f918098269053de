#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace orderedittest {

SalesShop &shop()
{
    static SalesShop &shared = keptForTheRun(std::make_unique<SalesShop>());
    return shared;
}

QString orderPath(const QString &order, const char *action = "")
{
    return u"/orders/"_s + order + QString::fromLatin1(action);
}

// An order of Ann's from a quote of three lines, quantities and prices with cents, a discount
// and a tax.
QString shopOrder()
{
    const Json lines = Json::array({
        Json { { "type", "cabinet" }, { "name", "B24 Base" }, { "qty", 3 },
            { "unit_price", 412.35 }, { "tax_rate", 8.25 } },
        Json { { "type", "cabinet" }, { "name", "W3030 Wall" }, { "qty", 2 },
            { "unit_price", 189.99 }, { "tax_rate", 8.25 } },
        Json { { "type", "labor" }, { "name", "Install" }, { "qty", 6.5 }, { "unit_price", 75.5 } },
    });
    return shop().order(Json {
        { "line_items", lines }, { "discount_type", "percentage" }, { "discount_value", 5 } });
}

Json orderRecord(const QString &order)
{
    return shop().backend.get(orderPath(order), shop().ann).data();
}

// A value of the same kind as `value` that differs from it: what a client might send in its
// place.
Json otherValue(const std::string &key, const Json &value)
{
    if (key == "status")
        return value == "cancelled" ? "active" : "cancelled";
    if (key == "quote_id")
        return idOf(shop().backend.json("POST", u"/quotes"_s,
                        Json { { "name", "Another quote" }, { "total", 10 } }, shop().ann))
            .toStdString();
    if (value.is_boolean())
        return !value.get<bool>();
    if (value.is_number())
        return value.get<double>() + 1.25;
    if (value.is_array())
        return Json::array();
    if (value.is_object())
        return Json::object();
    return "changed";
}

// What a role may write on the order's general edit: its notes and its payment due date, with
// the right to edit orders. Its status changes through cancelling, with the right to cancel.
struct RoleCase {
    const char *name;
    const char *role; // nullptr: Ann, the owner
    bool mayEdit;
    bool mayCancel;
};

class OrderEdits : public testing::TestWithParam<RoleCase> {
protected:
    QString tokenOf(const RoleCase &c)
    {
        if (!c.role)
            return shop().ann;
        return shop().backend.memberOf(shop().ann, QString::fromLatin1(c.name) + u"@example.com"_s,
            QString::fromLatin1(c.role));
    }
};

TEST_P(OrderEdits, TakeNotesAndTheDueDateAloneAndTheStatusOnlyThroughItsPaths)
{
    const RoleCase &c = GetParam();
    SalesShop &s = shop();
    const QString token = tokenOf(c);
    const QString order = shopOrder();
    Json before = orderRecord(order);
    ASSERT_EQ(before["status"], "active");

    // Every member of the order as it is read, and the two it may be written with unread.
    Json fields = before;
    fields["notes"] = nullptr;
    fields["payment_due_date"] = nullptr;
    for (const auto &[key, value] : fields.items()) {
        SCOPED_TRACE(key);
        const bool owned = key == "notes" || key == "payment_due_date";
        const Json given = key == "notes" ? Json("Deliver after 3 pm, side door")
            : key == "payment_due_date"   ? Json("2027-01-31")
                                          : otherValue(key, value);
        const Reply answered
            = s.backend.json("PATCH", orderPath(order), Json { { key, given } }, token);
        const Json after = orderRecord(order);
        if (!c.mayEdit) {
            EXPECT_EQ(answered.status, 403) << answered.bytes.toStdString();
            EXPECT_EQ(after, before);
            continue;
        }
        if (owned) {
            EXPECT_EQ(answered.status, 200) << answered.bytes.toStdString();
            EXPECT_EQ(after[key], given);
            before = after;
            continue;
        }
        EXPECT_EQ(answered.status, 422) << answered.bytes.toStdString();
        EXPECT_TRUE(answered.json["errors"].contains(key)) << answered.bytes.toStdString();
        EXPECT_EQ(after, before);
    }

    // Another company's order is not there for anyone of this one.
    const QString bobsOrder = idOf(s.backend.json(
        "POST", u"/orders"_s, Json { { "name", "Bob's order" }, { "total", 250.5 } }, s.bob));
    EXPECT_EQ(
        s.backend.json("PATCH", orderPath(bobsOrder), Json { { "notes", "x" } }, token).status,
        c.mayEdit ? 404 : 403);

    const Reply cancelled
        = s.backend.json("POST", orderPath(order, "/cancel"), Json::object(), token);
    EXPECT_EQ(cancelled.status, c.mayCancel ? 200 : 403) << cancelled.bytes.toStdString();
    EXPECT_EQ(orderRecord(order)["status"], c.mayCancel ? "cancelled" : "active");
    if (!c.mayCancel)
        return;
    // Cancelled, it is not reopened by the general edit and takes no payments.
    EXPECT_EQ(
        s.backend.json("PATCH", orderPath(order), Json { { "status", "active" } }, token).status,
        422);
    EXPECT_EQ(orderRecord(order)["status"], "cancelled");
    EXPECT_EQ(s.backend
                  .json("POST", orderPath(order, "/record-payment"),
                      Json { { "amount", 100.5 }, { "method", "cash" } }, s.ann)
                  .status,
        422);
}

INSTANTIATE_TEST_SUITE_P(SeededRoles, OrderEdits,
    testing::Values(RoleCase { "owner", nullptr, true, true },
        RoleCase { "admin", "admin", true, true }, RoleCase { "member", "member", false, false },
        RoleCase { "installer", "fabricator", false, false },
        RoleCase { "sales", "sales", false, false }, RoleCase { "finance", "finance", true, true },
        RoleCase { "facilityManager", "facility_manager", true, true },
        RoleCase { "accountant", "accountant", false, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace orderedittest
