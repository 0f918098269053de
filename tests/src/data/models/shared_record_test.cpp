#include "data/models/quotes/order.h"

#include "core/utils/json/json_io.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

Order orderOfProject(const char *title)
{
    return Order::fromJson(Json { { "id", "o1" }, { "company_id", "c1" }, { "project_id", "p1" },
        { "project", { { "id", "p1" }, { "company_id", "c1" }, { "title", title } } } });
}

// A copy of an order changes its embedded project without reaching into the orders it was
// copied from, which share that project until then.
TEST(SharedRecord, AnEditOfACopyLeavesTheOthersAsRead)
{
    const Order read = orderOfProject("Oak St");
    Order copy = read;
    EXPECT_EQ(&*copy.project, &*read.project);

    copy.project.edit().title = u"Elm St"_s;
    EXPECT_EQ(read.project->title, u"Oak St"_s);
    EXPECT_EQ(copy.project->title, u"Elm St"_s);
    EXPECT_NE(copy, read);

    Order absent;
    absent.creator.edit().name = u"Rui"_s;
    EXPECT_EQ(absent.creator->name, u"Rui"_s);
    EXPECT_FALSE(Order {}.creator);
}

// Orders read apart from the same reply are equal and hash alike; an absent project differs
// from an empty one, as an absent optional record did.
TEST(SharedRecord, ComparesAndHashesByContent)
{
    const Order first = orderOfProject("Oak St");
    const Order second = orderOfProject("Oak St");
    EXPECT_NE(&*first.project, &*second.project);
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
    EXPECT_NE(first, orderOfProject("Elm St"));

    Order none = first;
    none.project.reset();
    Order empty = first;
    empty.project = Project {};
    EXPECT_NE(none, empty);
    EXPECT_NE(qHash(none), qHash(empty));
    EXPECT_TRUE(none.toJson().at("project").is_null());
    EXPECT_THROW((void)none.project.value(), std::bad_optional_access);
}

} // namespace
