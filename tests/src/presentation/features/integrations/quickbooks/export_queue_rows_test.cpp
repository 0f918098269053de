/*
 * Checks how a queue row is read from JSON and how a choice of orders changes, without a window or
 * server. The first table parses one JSON text per case, compares the resulting row field by
 * field, then puts that row into a model to see which title is shown. The second table runs a
 * choice through a reload and then through select-all, feeding the expected result of the first
 * step into the second. A last test chains single toggles, each working on the list the one before
 * returned.
 */
#include "presentation/features/integrations/quickbooks/export_queue/export_queue_rows.h"
#include "presentation/features/integrations/quickbooks/export_queue/queue_item_tile.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace exportqueuerowstest {

using Json = nlohmann::ordered_json;

struct FallbackCase {
    const char *name;
    const char *row;
    QueueRow expected;
    // The title the tile shows for the row in third place.
    QString shownTitle;
};

class QueueRowFallbacks : public testing::TestWithParam<FallbackCase> { };

TEST_P(QueueRowFallbacks, EachValueFallsBackAsAgreed)
{
    const FallbackCase &c = GetParam();
    const QueueRow row = readQueueRow(Json::parse(c.row));
    EXPECT_EQ(row.orderId, c.expected.orderId);
    EXPECT_EQ(row.title, c.expected.title);
    EXPECT_EQ(row.clientName, c.expected.clientName);
    EXPECT_DOUBLE_EQ(row.amount, c.expected.amount);
    EXPECT_EQ(row.status, c.expected.status);
    EXPECT_EQ(row.createdAt.has_value(), c.expected.createdAt.has_value());
    if (row.createdAt && c.expected.createdAt)
        EXPECT_EQ(row.createdAt->toUTC(), c.expected.createdAt->toUTC());

    QueueRowsModel model(
        { .untitled = [](int position) { return u"Order #"_s + QString::number(position); } });
    // Two blank rows push the parsed one to index 2. The fallback text is built from a position
    // counted from 1, so a row without a title must come out as "Order #3", not "Order #2".
    model.setRows({ QueueRow {}, QueueRow {}, row }, {});
    EXPECT_EQ(model.titleOf(2), c.shownTitle);
}

// The same instant as "2026-03-05T14:30:00Z" in the first case below.
const QDateTime kMarch5 = QDateTime(QDate(2026, 3, 5), QTime(14, 30), Qt::UTC);

// Each case name becomes part of a GoogleTest name, so it must be unique and made of letters and
// digits. The total 2315.125 is exact in binary, which makes it a true tie: half away from zero
// gives 2315.13, where rounding half to even would give 2315.12. A total sent as text is passed
// over for a numeric amount, and with neither usable the amount is 0.
INSTANTIATE_TEST_SUITE_P(ExportQueue, QueueRowFallbacks,
    testing::Values(
        FallbackCase { "complete",
            R"({"order_id":"o-17","order_number":"ORD-1042","quote_number":"Q-88",
                "client_name":"Maple Street Kitchens","customer_name":"M. Street",
                "total":4870.25,"amount":10,"status":"failed",
                "created_at":"2026-03-05T14:30:00Z"})",
            { u"o-17"_s, u"ORD-1042"_s, u"Maple Street Kitchens"_s, 4870.25, u"failed"_s, kMarch5 },
            u"ORD-1042"_s },
        FallbackCase { "quoteAndCustomerStandIn",
            R"({"order_id":"o-18","quote_number":"Q-88","customer_name":"Birch & Co",
                "amount":1299.9})",
            { u"o-18"_s, u"Q-88"_s, u"Birch & Co"_s, 1299.9, u"pending"_s, std::nullopt },
            u"Q-88"_s },
        FallbackCase { "nothingButTheOrder", R"({"order_id":"o-19"})",
            { u"o-19"_s, {}, {}, 0, u"pending"_s, std::nullopt }, u"Order #3"_s },
        FallbackCase { "emptyOrWrongTypedTextsCountAsAbsent",
            R"({"order_id":7,"order_number":"","quote_number":12,"client_name":"",
                "status":"","total":"86.40","amount":null})",
            { {}, {}, {}, 0, u"pending"_s, std::nullopt }, u"Order #3"_s },
        FallbackCase { "aTotalInTextGivesWayToTheAmount",
            R"({"order_id":"o-20","total":"86.40","amount":86.4})",
            { u"o-20"_s, {}, {}, 86.4, u"pending"_s, std::nullopt }, u"Order #3"_s },
        FallbackCase { "theAmountIsTakenToTheCentHalfAwayFromZero",
            R"({"order_id":"o-21","total":2315.125})",
            { u"o-21"_s, {}, {}, 2315.13, u"pending"_s, std::nullopt }, u"Order #3"_s },
        FallbackCase { "anUnknownStatusStaysAsItCame", R"({"order_id":"o-22","status":"queued"})",
            { u"o-22"_s, {}, {}, 0, u"queued"_s, std::nullopt }, u"Order #3"_s },
        FallbackCase { "anUnreadableTimeIsNone", R"({"order_id":"o-23","created_at":"yesterday"})",
            { u"o-23"_s, {}, {}, 0, u"pending"_s, std::nullopt }, u"Order #3"_s },
        FallbackCase { "notAnObject", R"([1,2])", { {}, {}, {}, 0, u"pending"_s, std::nullopt },
            u"Order #3"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// An id of "" yields a row without an order, which the choice must skip.
QList<QueueRow> queue(std::initializer_list<const char *> ids)
{
    QList<QueueRow> rows;
    for (const char *id : ids)
        rows.append({ .orderId = QString::fromLatin1(id), .status = u"pending"_s });
    return rows;
}

// `kept` serves twice: as the expected result of the reload and as the input to select-all.
struct ChoiceCase {
    const char *name;
    QStringList before;
    QList<QueueRow> rows;
    QStringList kept;
    QStringList afterSelectAll;
};

class QueueChoice : public testing::TestWithParam<ChoiceCase> { };

TEST_P(QueueChoice, ReloadsAndSelectAllKeepOnlyQueuedOrders)
{
    const ChoiceCase &c = GetParam();
    // With c, a, b chosen and only a and c still queued, the reload must give c, a: the order of
    // choosing survives, not the row order. Both remaining rows are then chosen, so select-all
    // clears the choice.
    EXPECT_EQ(keptSelection(c.before, c.rows), c.kept);
    EXPECT_EQ(toggledAll(c.kept, c.rows), c.afterSelectAll);
}

INSTANTIATE_TEST_SUITE_P(ExportQueue, QueueChoice,
    testing::Values(ChoiceCase { "noneChosenSelectAllTakesRowOrder", {}, queue({ "a", "b", "c" }),
                        {}, { u"a"_s, u"b"_s, u"c"_s } },
        ChoiceCase { "someChosenSelectAllTakesEvery", { u"c"_s }, queue({ "a", "b", "c" }),
            { u"c"_s }, { u"a"_s, u"b"_s, u"c"_s } },
        ChoiceCase { "allChosenSelectAllLetsGo", { u"b"_s, u"a"_s, u"c"_s },
            queue({ "a", "b", "c" }), { u"b"_s, u"a"_s, u"c"_s }, {} },
        ChoiceCase { "anExportedOrderLeavesTheChoice", { u"c"_s, u"a"_s, u"b"_s },
            queue({ "a", "c" }), { u"c"_s, u"a"_s }, {} },
        ChoiceCase {
            "aRowWithoutAnOrderIsNeverChosen", { u"a"_s }, queue({ "a", "" }), { u"a"_s }, {} },
        ChoiceCase { "anEmptiedQueueEmptiesTheChoice", { u"a"_s }, {}, {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QueueChoiceByTile, ChoosingKeepsTheOrderOfChoosingAndIgnoresRowsWithoutAnOrder)
{
    QStringList chosen = toggledOne({}, u"b"_s, true);
    chosen = toggledOne(chosen, u"a"_s, true);
    // Choosing b a second time neither duplicates it nor moves it behind a.
    chosen = toggledOne(chosen, u"b"_s, true);
    EXPECT_EQ(chosen, (QStringList { u"b"_s, u"a"_s }));
    EXPECT_EQ(toggledOne(chosen, QString(), true), chosen);
    EXPECT_EQ(toggledOne(chosen, u"b"_s, false), QStringList { u"a"_s });
}

} // namespace exportqueuerowstest
