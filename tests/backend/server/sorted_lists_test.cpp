/*
 * Creates quotes and invoices in mixed order and checks that a list request sorts all of them
 * before cutting out a page. Totals and due dates are read back in reply order, so both the choice
 * of rows and their sequence are compared.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace sortedliststest {

std::vector<double> totalsOf(const Reply &reply)
{
    std::vector<double> totals;
    for (const Json &item : reply.data())
        totals.push_back(item["total"].get<double>());
    return totals;
}

TEST(SortedLists, SortTheWholeListBeforeTakingAPage)
{
    SalesShop s;
    const QString project = s.project();
    for (const double total : { 300.0, 100.0, 500.0, 200.0 })
        s.quote(Json { { "project_id", project.toStdString() }, { "total", total } });

    EXPECT_EQ(totalsOf(s.backend.get(u"/quotes?sort=total&per_page=3"_s, s.ann)),
        (std::vector<double> { 100.0, 200.0, 300.0 }));
    // Descending, the totals are 500, 300, 200, 100, so page 2 holds 200 and 100. Cutting pages in
    // creation order first would give 500 and 200.
    EXPECT_EQ(totalsOf(s.backend.get(u"/quotes?sort=-total&per_page=2&page=2"_s, s.ann)),
        (std::vector<double> { 200.0, 100.0 }));
    // Bob sends a like request and must get an empty list, not ann's quotes.
    EXPECT_EQ(s.backend.get(u"/quotes?sort=-total&per_page=2"_s, s.bob).data(), Json::array());

    for (const char *due : { "2024-03-01", "2023-01-15", "2024-01-10" })
        s.invoice(Json { { "due_date", due }, { "total", 10 } });
    std::vector<std::string> dues;
    for (const Json &invoice :
        s.backend.get(u"/invoices?overdue=true&sort=due_date&per_page=2"_s, s.ann).data())
        dues.push_back(invoice["due_date"].get<std::string>().substr(0, 10));
    // The earliest two of three dates are expected, although the latest was created first; only
    // the ten characters of the date are compared.
    EXPECT_EQ(dues, (std::vector<std::string> { "2023-01-15", "2024-01-10" }));
}

} // namespace sortedliststest
