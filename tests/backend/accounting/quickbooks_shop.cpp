/*
 * Gives the accounting tests a running backend with two companies in it, and short calls to act on
 * them. SetUp writes the clock first, then registers the owners, then posts the three clients as
 * Ann, and later steps build on what earlier ones stored. What the tests steer from outside goes
 * through two files named on the backend's command line, one for the time and one for faults.
 * Everything else is a request through post and get, which act as Ann unless told otherwise.
 */
#include "quickbooks_shop.h"

#include "consent_page.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace quickbookstest {

// A string comes back without its quotes and other values as their JSON text, so an id of 7 and an
// id of "7" compare equal. A null reads "null", not an empty string.
std::string text(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::int64_t cents(const Json &amount)
{
    const double value
        = amount.is_string() ? std::stod(amount.get<std::string>()) : amount.get<double>();
    // Rounds, because a product of doubles can land just below the cent: 19.99 * 100 is
    // 1998.9999999999998, which a plain cast would cut to 1998.
    return std::llround(value * 100);
}

void QuickBooksShop::SetUp()
{
    // The sessions start at the stand-in's clock, so that moving it keeps them.
    setClock(u"2027-03-01T09:00:00Z"_s);
    // The name holds an ampersand and angle brackets, which have to be escaped wherever it is put
    // into HTML.
    ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak & Ash <Cabinetry>"_s);
    bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Birch Kitchens"_s);
    // Posts without naming an owner, so the clients become Ann's; `ann` must be set before the
    // first call.
    const auto client = [this](const char *name, const char *email, const char *phone) {
        return text(
            post(u"/clients"_s, Json { { "name", name }, { "email", email }, { "phone", phone } })
                .data()["id"]);
    };
    lena = client("Lena Fischer", "lena@fischer.example.com", "(555) 301-4410");
    marco = client("Marco Diaz", "marco@diaz.example.com", "(555) 301-5520");
    priya = client("Priya Shah", "priya@shah.example.com", "(555) 301-6630");
}

QString QuickBooksShop::newState(const QString &who)
{
    return backendtest::consentState(
        backend, u"/quickbooks/auth-url?platform=web"_s, "authorization_url", who);
}

Reply QuickBooksShop::decide(const char *decision, const QString &state)
{
    return backendtest::decideConsent(backend, "quickbooks", decision, state);
}

void QuickBooksShop::connect(const QString &who)
{
    // Takes a new state for every connection. The 303 is the redirect after consent; a failed
    // assertion ends this helper but not the test that called it.
    const Reply allowed = decide("allow", newState(who));
    ASSERT_EQ(allowed.status, 303) << allowed.bytes.toStdString();
}

void QuickBooksShop::setFaults(const QByteArray &lines)
{
    files.write(u"faults"_s, lines);
}

void QuickBooksShop::setClock(const QString &isoTime)
{
    files.write(u"now"_s, isoTime.toUtf8() + '\n');
}

Reply QuickBooksShop::post(const QString &path, const Json &body, const QString &who)
{
    return backend.json("POST", path, body, who.isEmpty() ? ann : who);
}

Reply QuickBooksShop::get(const QString &path, const QString &who)
{
    return backend.get(path, who.isEmpty() ? ann : who);
}

std::string QuickBooksShop::order(const std::string &client)
{
    const std::string project = text(post(u"/projects"_s,
        Json { { "title", "Kitchen" },
            { "client_id", client } }).data()["id"]);
    const std::string quote = text(post(u"/quotes"_s,
        Json { { "project_id", project }, { "status", "sent" }, { "currency", "USD" },
            { "line_items",
                Json::array({ { { "name", "Shaker Base Cabinet 36in" }, { "qty", 3 },
                                  { "unit_price", 412.5 } },
                    { { "name", "Soft-Close Hinge (pair)" }, { "qty", 12 },
                        { "unit_price", 8.75 } } }) } })
                                       .data()["id"]);
    // An order is made from an accepted quote, so the acceptance has to come between the two.
    post(u"/quotes/"_s + QString::fromStdString(quote) + u"/mark-accepted"_s);
    return text(post(u"/orders/from-quote/"_s + QString::fromStdString(quote),
        Json { { "payment_terms", "net_30" }, { "deposit_required", false } })
                    .data()["id"]);
}

// The lines come to 2 × 689.99 + 4 × 57.50 = 1609.98, and to 1651.21 with the tax.
std::string QuickBooksShop::pantryEstimate(const std::string &client)
{
    const std::string project = text(
        post(u"/projects"_s, Json { { "title", "Pantry" }, { "client_id", client } }).data()["id"]);
    return text(post(u"/projects/"_s + QString::fromStdString(project) + u"/estimates"_s,
        Json { { "tax", 41.23 },
            { "line_items",
                Json::array({ { { "description", "Pantry Tall Cabinet 24in" }, { "quantity", 2 },
                                  { "unit_price", 689.99 } },
                    { { "description", "Pull-out Shelf" }, { "quantity", 4 },
                        { "unit_price", 57.5 } } }) } })
                    .data()["id"]);
}

std::size_t QuickBooksShop::inBooks(const char *entity)
{
    // One row is enough, since the count is read from the page's total and not from its rows.
    const Reply page = get(u"/quickbooks/browse/"_s + QString::fromLatin1(entity) + u"?limit=1"_s);
    EXPECT_EQ(page.status, 200) << page.bytes.toStdString();
    return page.data()["meta"]["total"].get<std::size_t>();
}

Json QuickBooksShop::browseRows(const char *entity, const QString &query)
{
    const Reply page = get(u"/quickbooks/browse/"_s + QString::fromLatin1(entity) + u"?limit=100"_s
        + (query.isEmpty() ? QString() : u"&"_s + query));
    EXPECT_EQ(page.status, 200) << page.bytes.toStdString();
    // Fails when more than 100 rows match, so that a caller does not mistake a cut page for the
    // whole list.
    EXPECT_EQ(page.data()["meta"]["total"], page.data()["data"].size());
    return page.data()["data"];
}

Json QuickBooksShop::browseRow(const char *entity, const char *key, const std::string &value)
{
    for (const Json &row : browseRows(entity)) {
        if (text(row.value(key, Json())) == value)
            return row;
    }
    // Does not stop the test: the caller goes on with an empty object.
    ADD_FAILURE() << entity << " has no row of " << key << " " << value;
    return Json::object();
}

// Gives an empty string when no client has the name, and the first match when several do.
std::string QuickBooksShop::clientNamed(const std::string &name, const QString &who)
{
    for (const Json &client : get(u"/clients?all=true"_s, who).data()) {
        if (text(client["name"]) == name)
            return text(client["id"]);
    }
    return {};
}

} // namespace quickbookstest
