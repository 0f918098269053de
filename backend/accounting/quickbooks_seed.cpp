/*
 * Fills the pretend books of one company with a fixed shop history whose dates are counted back
 * from today. Constant tables of items, names, places and jobs are combined by index arithmetic
 * instead of random numbers, so the same index gives the same customer or document on each run.
 * seedQuickBooksCompany drives it: customers go in first, because invoices, estimates and payments
 * carry the ids that QuickBooksBooks::add hands back. Document amounts go through documentfigures
 * in whole cents, and invoice and customer balances are lowered to match the payments written
 * beside them.
 */
#include "backend/accounting/quickbooks_seed.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace backend {

namespace {

// The shop's sales tax in the pretend books, percent.
constexpr double kPretendSalesTaxRate = 7.25;

// The day `days` before the stand-in's today, as yyyy-MM-dd.
std::string pretendDayBefore(int days)
{
    // A negative count gives a day ahead of today, and the due and expiry dates rely on it: an
    // invoice 12 days old asks for 12 - 30 = -18, which is 18 days from now.
    return clockNow().toLocalTime().date().addDays(-days).toString(Qt::ISODate).toStdString();
}

// A moment of the pretend books' history, `days` before today, in QuickBooks' own form.
std::string pretendMomentBefore(int days)
{
    // The time of day and the offset are fixed text, so two moments of the same day are equal and
    // only the day tells records apart.
    return pretendDayBefore(days) + "T10:15:00-07:00";
}

// One row of the shop's price list. The name is the key that job lines look items up by. A null
// sku leaves the sku out, a purchase cost of 0 means that the item has no buying side, and the
// quantity on hand is read only for the type "Inventory".
struct PretendItem {
    const char *name;
    const char *type;
    const char *sku;
    const char *description;
    double unitPrice;
    double purchaseCost;
    int qtyOnHand;
};

// The shop's products and services; services are not taxed and keep no stock.
const std::array kPretendItems {
    PretendItem { "Shaker Base Cabinet 36in", "Inventory", "SB-36",
        "Shaker base cabinet, 36 in wide, maple, soft-close", 412.50, 238.40, 14 },
    PretendItem { "Soft-Close Hinge (pair)", "Inventory", "HW-SCH2",
        "Concealed soft-close hinge, 110°, pair", 8.75, 3.90, 260 },
    PretendItem { "Crown Moulding 8ft", "Inventory", "TR-CM8", "Crown moulding, 8 ft, primed",
        36.40, 17.25, 48 },
    PretendItem { "Installation Labor (hour)", "Service", nullptr, "Cabinet installation, per hour",
        85.00, 0, 0 },
    PretendItem { "Shaker Wall Cabinet 30in", "Inventory", "SW-30",
        "Shaker wall cabinet, 30 in wide, 42 in high", 289.95, 161.30, 22 },
    PretendItem { "Quartz Countertop (sq ft)", "NonInventory", "CT-QZ",
        "Quartz countertop, fabricated, per square foot", 68.50, 41.00, 0 },
    PretendItem { "Drawer Slide Full-Ext 21in", "Inventory", "HW-DS21",
        "Full-extension ball-bearing drawer slide, 21 in, pair", 24.60, 11.85, 130 },
    PretendItem { "Pantry Cabinet 24x84", "Inventory", "PC-2484",
        "Pantry cabinet with roll-out shelves, 24 x 84 in", 1189.00, 702.50, 3 },
    PretendItem { "Cabinet Pull 5in Brushed Nickel", "Inventory", "HW-PL5",
        "Bar pull, 5 in centres, brushed nickel", 6.35, 2.10, 540 },
    PretendItem {
        "Site Measure Visit", "Service", nullptr, "Site measure and layout check", 214.50, 0, 0 },
    PretendItem {
        "Delivery (per trip)", "Service", nullptr, "Delivery within 40 miles", 145.00, 0, 0 },
    PretendItem { "Toe Kick Panel 8ft", "Inventory", "TR-TK8", "Toe kick panel, 8 ft, maple", 29.80,
        12.40, 0 },
};

// Finds an item by its exact name and returns a reference into the constant table, so the result
// stays valid for the whole run. The list is short enough to walk for each line of a document.
const PretendItem &pretendItem(const char *name)
{
    for (const PretendItem &item : kPretendItems) {
        if (std::string(item.name) == name)
            return item;
    }
    // A name that matches no row yields the first item, the base cabinet at 412.50. A renamed item
    // therefore has to be renamed in the job lines too, or their totals shift without any error.
    return kPretendItems.front();
}

// Only the type "Service" is untaxed. The countertop is "NonInventory", keeps no stock and is
// still taxed.
bool taxedItem(const PretendItem &item)
{
    return std::string(item.type) != "Service";
}

struct PretendLine {
    const char *item;
    double quantity;
};

// A pretend invoice or estimate of `lines` at the items' prices, the goods taxed at the shop's
// rate, in whole cents; dated `daysAgo`.
Json pretendDocument(const std::string &number, const Json &customer,
    const std::vector<PretendLine> &lines, int daysAgo)
{
    // The figures are worked out twice. The first pass, without tax, yields the taxable subtotal;
    // the tax is taken from that and put into the inputs, and the second pass yields the final
    // figures. With 3 base cabinets and 12 hinge pairs the taxable subtotal is 1,237.50 + 105.00 =
    // 1,342.50, and 7.25 % of it is about 97.33.
    documentfigures::InvoiceInputs inputs;
    Json shown = Json::array();
    for (const PretendLine &line : lines) {
        const PretendItem &item = pretendItem(line.item);
        // These lines and the shown ones are pushed in the same turn, so that a line has the same
        // index in both lists. The amounts filled in below depend on it.
        inputs.lines.push_back({ line.quantity, item.unitPrice, taxedItem(item) });
        shown.push_back(Json { { "item", item.name }, { "description", item.description },
            { "quantity", line.quantity }, { "unit_price", item.unitPrice } });
    }
    const documentfigures::InvoiceFigures bare = documentfigures::invoiceFiguresOf(inputs);
    inputs.tax = documentfigures::fromCents(
        documentfigures::percentOf(bare.taxableSubtotal, kPretendSalesTaxRate));
    const documentfigures::InvoiceFigures figures = documentfigures::invoiceFiguresOf(inputs);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]["amount"] = documentfigures::fromCents(figures.lineTotals[i]);
    // The customer's id and name are read with a null default, so a document can be made for an
    // empty customer object, as the counter sale is. The balance starts as the full total; whoever
    // records a payment lowers it afterwards.
    Json document { { "doc_number", number }, { "customer_id", customer.value("id", Json()) },
        { "customer_name", customer.value("display_name", Json()) }, { "lines", shown },
        { "subtotal", documentfigures::fromCents(figures.subtotal) },
        { "tax", documentfigures::fromCents(figures.tax) },
        { "total", documentfigures::fromCents(figures.total) },
        { "balance", documentfigures::fromCents(figures.total) },
        { "txn_date", pretendDayBefore(daysAgo) } };
    if (const std::string email = textOf(customer, "email"); !email.empty())
        document["bill_email"] = email;
    // A document dated today gets no times here. For older ones the last change lies halfway
    // between the document's day and today, so it never precedes the creation: 21 days ago gives
    // 21 / 2 = 10 days ago.
    if (daysAgo > 0) {
        document["create_time"] = pretendMomentBefore(daysAgo);
        document["last_updated_time"] = pretendMomentBefore(daysAgo / 2);
    }
    return document;
}

// A pretend invoice, due 30 days after its date.
Json pretendInvoice(const std::string &number, const Json &customer,
    const std::vector<PretendLine> &lines, int daysAgo)
{
    Json invoice = pretendDocument(number, customer, lines, daysAgo);
    // Due dates fall on both sides of today: an invoice of 48 days ago was due 18 days ago, one of
    // 12 days ago is due in 18 days. This is what spreads the open invoices over current and
    // overdue.
    invoice["due_date"] = pretendDayBefore(daysAgo - 30);
    return invoice;
}

// The phone the pretend side holds for a local client: the local one with its last digit moved
// on, so that the two sides differ.
std::string phoneChangedBy(const std::string &phone, int step)
{
    // A client without a phone gets a made-up one, so the two sides differ here as well: step 1
    // gives "(555) 010-0011".
    if (phone.empty())
        return "(555) 010-00" + std::to_string(10 + step);
    std::string changed = phone;
    char &last = changed.back();
    // The digit wraps within 0 to 9, so a 9 with step 2 becomes 1 and the length stays the same. A
    // step that is a multiple of 10 would leave the digit as it was; the caller passes 1 to 3. A
    // phone ending in something else, such as a letter, gets the step appended.
    if (last >= '0' && last <= '9')
        last = char('0' + (last - '0' + step) % 10);
    else
        changed += std::to_string(step);
    return changed;
}

// The 18 given names and 13 family names have no common factor, and neither have 5 and 13, so the
// pairs picked by pretendCustomer repeat only after 18 x 13 = 234 customers. Clients and customers
// are matched by name during a sync, so a change to either length should keep the names distinct.
const std::array kGivenNames { "Olivia", "Ethan", "Grace", "Samuel", "Nora", "Daniel", "Hannah",
    "Lucas", "Ruth", "Owen", "Clara", "Isaac", "Vera", "Miles", "June", "Felix", "Alma", "Jonah" };
const std::array kFamilyNames { "Bennett", "Okafor", "Lindqvist", "Moreau", "Castillo", "Brennan",
    "Hoffmann", "Nakamura", "Delgado", "Whitaker", "Kowalski", "Abernathy", "Sørensen" };
// One business for each index, used once: the customers 1, 5, 9 and so on up to 37 take entries 0
// to 9.
const std::array kShops { "Cedar Ridge Builders", "Lakeside Remodeling", "Summit Design Studio",
    "Brookline Property Group", "Old Mill Renovations", "Pinecrest Homes", "Riverbend Interiors",
    "Copper Kettle Café", "Hillside Dental Office", "Northgate Apartments" };

// City, state and zip code travel as one row, so that a generated address agrees with itself.
struct PretendPlace {
    const char *city;
    const char *state;
    const char *zip;
};
const std::array kPlaces { PretendPlace { "Portland", "OR", "97205" },
    PretendPlace { "Beaverton", "OR", "97005" }, PretendPlace { "Vancouver", "WA", "98660" },
    PretendPlace { "Lake Oswego", "OR", "97034" }, PretendPlace { "Hillsboro", "OR", "97123" },
    PretendPlace { "Tigard", "OR", "97223" } };
const std::array kStreets { "Alder St", "Hawthorne Blvd", "Division St", "Burnside Ave",
    "Sandy Blvd", "Macadam Ave", "Fremont St" };

// The customers that live only in QuickBooks; every thirteenth is inactive, every fourth a
// business, and the details vary as a shop's customer list does.
Json pretendCustomer(int i)
{
    // The second condition stops the businesses when the shop names run out. Customer 37 takes
    // entry 37 / 4 = 9, the last one, while customer 41 would need entry 10 and becomes a person
    // instead.
    const bool business = i % 4 == 1 && i / 4 < int(kShops.size());
    const std::string given = kGivenNames[std::size_t(i) % kGivenNames.size()];
    const std::string family = kFamilyNames[std::size_t(i * 5) % kFamilyNames.size()];
    const std::string person = given + " " + family;
    const std::string name = business ? std::string(kShops[std::size_t(i / 4)]) : person;
    const PretendPlace &place = kPlaces[std::size_t(i) % kPlaces.size()];
    std::string slug;
    // Only ASCII letters and dots survive, in lower case, so the result fits an e-mail address and
    // a host name. Spaces and the bytes of accented letters drop out: "Copper Kettle Café" becomes
    // "copperkettlecaf", and a family name "Sørensen" becomes "srensen".
    for (const char c : (business ? name : given + "." + family)) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.')
            slug += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // The remainders below use different divisors, so the gaps in the data fall on different
    // customers instead of piling up on one. The null link marks a customer without a local client
    // until a sync writes one.
    Json customer { { "display_name", name }, { "given_name", given }, { "family_name", family },
        { "active", i % 13 != 5 }, { "taxable", i % 5 != 3 }, { "local_client_id", nullptr } };
    if (business)
        customer["company_name"] = name;
    if (i % 7 != 6)
        customer["email"] = slug + (business ? "@example.com" : "@mail.example.com");
    if (i % 6 != 4)
        customer["phone"] = "(503) 555-" + std::to_string(1200 + i * 37);
    if (i % 3 == 0)
        customer["mobile"] = "(971) 555-" + std::to_string(4100 + i * 23);
    // The address goes in as a whole or not at all; customers 7, 15, 23 and so on have none.
    if (i % 8 != 7) {
        customer["address"]
            = std::to_string(120 + i * 41) + " " + kStreets[std::size_t(i) % kStreets.size()];
        customer["city"] = place.city;
        customer["state"] = place.state;
        customer["zip_code"] = place.zip;
        customer["country"] = "USA";
    }
    if (i % 5 == 2) {
        customer["ship_address"] = std::to_string(900 + i * 13) + " Industrial Way";
        customer["ship_city"] = place.city;
        customer["ship_state"] = place.state;
        customer["ship_zip_code"] = place.zip;
    }
    if (i % 6 == 1)
        customer["notes"] = "Prefers morning deliveries; gate code at the office.";
    // Within the ten businesses this picks every other one: 1, 9, 17, 25 and 33.
    if (business && i % 8 == 1)
        customer["website"] = "https://" + slug + ".example.com";
    // The multipliers suit the 55 customers the seeding asks for. The last one, number 54, is
    // created 900 - 594 = 306 days ago and changed 60 - 54 = 6 days ago. From number 61 on the
    // last change would lie in the future.
    customer["create_time"] = pretendMomentBefore(900 - i * 11);
    customer["last_updated_time"] = pretendMomentBefore(60 - i);
    return customer;
}

// The documents of the generated customers, line by line.
const std::vector<std::vector<PretendLine>> kPretendJobs {
    { { "Shaker Base Cabinet 36in", 4 }, { "Soft-Close Hinge (pair)", 8 },
        { "Installation Labor (hour)", 6 } },
    { { "Shaker Wall Cabinet 30in", 5 }, { "Cabinet Pull 5in Brushed Nickel", 24 } },
    { { "Quartz Countertop (sq ft)", 42.5 }, { "Delivery (per trip)", 2 } },
    { { "Pantry Cabinet 24x84", 2 }, { "Drawer Slide Full-Ext 21in", 6 },
        { "Installation Labor (hour)", 3.5 } },
    { { "Crown Moulding 8ft", 9 }, { "Toe Kick Panel 8ft", 4 },
        { "Installation Labor (hour)", 4 } },
    { { "Shaker Base Cabinet 36in", 7 }, { "Shaker Wall Cabinet 30in", 6 },
        { "Cabinet Pull 5in Brushed Nickel", 38 }, { "Delivery (per trip)", 2 } },
};

// Writes the price list as item records. Optional fields are left out instead of being written
// empty: no sku for the services, no buying side without a purchase cost, and no stock fields
// unless the type is "Inventory". Any type other than "Inventory" books its income under
// "Services", so the countertop does too.
void addPretendItems(QuickBooksBooks &books, std::int64_t companyId)
{
    int i = 0;
    for (const PretendItem &item : kPretendItems) {
        const bool inventory = std::string(item.type) == "Inventory";
        // The inactive item is picked by its name, so renaming that row of the table without
        // changing the comparison would make it active. Old jobs still contain it, as real books
        // keep sold items that are no longer offered.
        Json fields { { "name", item.name }, { "type", item.type },
            { "description", item.description }, { "unit_price", item.unitPrice },
            { "taxable", taxedItem(item) },
            { "active", std::string(item.name) != "Toe Kick Panel 8ft" },
            { "income_account_name", inventory ? "Sales of Product Income" : "Services" },
            { "local_item_id", nullptr } };
        if (item.sku)
            fields["sku"] = item.sku;
        if (item.purchaseCost > 0) {
            fields["purchase_cost"] = item.purchaseCost;
            fields["purchase_desc"] = std::string(item.description) + ", from the supplier";
            fields["expense_account_name"] = "Cost of Goods Sold";
        }
        if (inventory) {
            fields["qty_on_hand"] = item.qtyOnHand;
            fields["asset_account_name"] = "Inventory Asset";
            fields["inv_start_date"] = pretendDayBefore(720);
        }
        // Creation moves forward by 20 days for each row, from 800 days ago for the first of the
        // twelve items to 580 for the last, so the items do not share one creation day.
        fields["create_time"] = pretendMomentBefore(800 - i * 20);
        fields["last_updated_time"] = pretendMomentBefore(30 + i);
        books.add(companyId, QuickBooksBooks::kItems, fields);
        ++i;
    }
}

void addPretendVendors(QuickBooksBooks &books, std::int64_t companyId)
{
    books.add(companyId, QuickBooksBooks::kVendors,
        Json { { "display_name", "Northwood Plywood Supply" },
            { "company_name", "Northwood Plywood Supply Inc." },
            { "email", "orders@northwood.example.com" }, { "phone", "(503) 555-0142" },
            { "address", "4410 NW Front Ave" }, { "city", "Portland" }, { "state", "OR" },
            { "zip_code", "97210" }, { "website", "https://northwood.example.com" },
            { "acct_num", "NW-20931" }, { "term", "Net 30" }, { "balance", 3418.72 },
            { "active", true } });
    books.add(companyId, QuickBooksBooks::kVendors,
        Json { { "display_name", "Blum Hardware Distributors" },
            { "email", "sales@blumdist.example.com" }, { "phone", "(360) 555-0188" },
            { "city", "Vancouver" }, { "state", "WA" }, { "acct_num", "BHD-7714" },
            { "term", "Net 15" }, { "balance", 0 }, { "active", true } });
    // The remaining vendors differ only in these six values, so they share one record shape. All
    // of them sit in Oregon, which is why the state is fixed below. Zero balances and one inactive
    // vendor are there for lists that filter on either.
    for (const auto &[name, city, account, term, balance, active] : std::vector<
             std::tuple<const char *, const char *, const char *, const char *, double, bool>> {
             { "Cascade Stone Fabricators", "Tigard", "CSF-1180", "Net 30", 5260.40, true },
             { "Pacific Finish Coatings", "Beaverton", "PFC-303", "Due on receipt", 412.18, true },
             { "Evergreen Freight", "Portland", "EVF-9921", "Net 15", 0, true },
             { "Riverside Lumber Co.", "Hillsboro", "RLC-4410", "Net 30", 0, false } }) {
        books.add(companyId, QuickBooksBooks::kVendors,
            Json { { "display_name", name }, { "company_name", name }, { "city", city },
                { "state", "OR" }, { "acct_num", account }, { "term", term },
                { "balance", balance }, { "active", active },
                { "create_time", pretendMomentBefore(1000) },
                { "last_updated_time", pretendMomentBefore(45) } });
    }
}

// The invoices, estimates and payments of the generated customers: every second customer has an
// invoice, paid in full for every third of those, partly paid for some; the estimates go
// through every state.
void addPretendDocuments(
    QuickBooksBooks &books, std::int64_t companyId, const std::vector<Json> &customers)
{
    const std::array depositAccounts { "Undeposited Funds", "Business Checking" };
    const std::array methods { "Check", "Credit Card", "Cash" };
    // The numbers 1041 and 1042 belong to the two invoices made by seedQuickBooksCompany. With 55
    // customers this loop makes 28 invoices, 1043 to 1070, and stays clear of 1090 and 1091, which
    // are also given out there.
    int invoice = 1043;
    // Invoices go to the even indexes and estimates to odd ones. seedQuickBooksCompany relies on
    // it when it gives the customer at index 3 an invoice of its own.
    for (std::size_t i = 0; i < customers.size(); i += 2) {
        const Json &customer = customers[i];
        const int job = int(i / 2);
        const int daysAgo = 12 + job * 9;
        Json fields = pretendInvoice(std::to_string(invoice++), customer,
            kPretendJobs[std::size_t(job) % kPretendJobs.size()], daysAgo);
        if (job % 4 == 1)
            fields["customer_memo"] = "Thank you for choosing us for your kitchen.";
        // The total was stored as a decimal amount; it is turned back into cents before any share
        // of it is taken, so that payment and balance add up exactly.
        const documentfigures::Cents total
            = documentfigures::toCents(fields["total"].get<double>());
        documentfigures::Cents paid = 0;
        // The full payment is tested first, so job 12 is paid in full although 12 % 5 is 2 as
        // well. The 40 % share is left for the jobs 2, 7, 17 and 22.
        if (job % 3 == 0)
            paid = total;
        else if (job % 5 == 2)
            paid = documentfigures::percentOf(total, 40);
        // Job 4 is in neither group above, so its deposit of 500.00 is all that is paid. Its total
        // is about 819.19, which leaves some 319.19 open.
        if (job == 4) {
            fields["deposit_amount"] = 500.00;
            paid = std::max<documentfigures::Cents>(paid, 50000);
        }
        const documentfigures::Cents owed = documentfigures::balanceOf(total, paid);
        fields["balance"] = documentfigures::fromCents(owed);
        const Json made = books.add(companyId, QuickBooksBooks::kInvoices, fields);
        // A customer gets at most one invoice in this loop, so the invoice's open amount is the
        // whole customer balance.
        books.change(companyId, QuickBooksBooks::kCustomers, recordId(customer),
            Json { { "balance", documentfigures::fromCents(owed) } });
        if (paid == 0)
            continue;
        // One payment was more than its invoice: the rest stays unapplied.
        const documentfigures::Cents extra = job == 6 ? 2500 : 0;
        // The payment is dated 8 days after its invoice; the youngest invoice is 12 days old, so
        // no payment lies in the future. For job 6 the amount is 25.00 above the total, and the
        // same 25.00 appears as unapplied while the invoice's balance stays at 0. The null local
        // id is what importPayments looks for.
        Json payment { { "customer_id", customer["id"] },
            { "customer_name", customer["display_name"] }, { "invoice_id", made["id"] },
            { "amount", documentfigures::fromCents(paid + extra) },
            { "txn_date", pretendDayBefore(daysAgo - 8) },
            { "payment_method", methods[std::size_t(job) % methods.size()] },
            { "payment_ref_num", std::to_string(5100 + job * 7) },
            { "deposit_to_account", depositAccounts[std::size_t(job) % depositAccounts.size()] },
            { "unapplied_amount", documentfigures::fromCents(extra) },
            { "create_time", pretendMomentBefore(daysAgo - 8) },
            { "last_updated_time", pretendMomentBefore(daysAgo - 8) },
            { "local_payment_id", nullptr } };
        books.add(companyId, QuickBooksBooks::kPayments, payment);
    }
    const std::array statuses { "Pending", "Accepted", "Closed", "Rejected" };
    // Gives 13 estimates, E-208 to E-220, after the E-207 made by seedQuickBooksCompany. The jobs
    // are taken two places further on, so that an estimate does not repeat the lines of the
    // invoice with the same running number.
    for (std::size_t i = 1; i < customers.size() && i < 26; i += 2) {
        const int n = int(i / 2);
        const int daysAgo = 6 + n * 7;
        Json fields = pretendDocument("E-" + std::to_string(208 + n), customers[i],
            kPretendJobs[std::size_t(n + 2) % kPretendJobs.size()], daysAgo);
        const std::string status = statuses[std::size_t(n) % statuses.size()];
        fields["status"] = status;
        fields["expiration_date"] = pretendDayBefore(daysAgo - 30);
        // The first accepted estimate is 13 days old, so an acceptance 3 days after the estimate's
        // date is in the past.
        if (status == "Accepted")
            fields["accepted_date"] = pretendDayBefore(daysAgo - 3);
        books.add(companyId, QuickBooksBooks::kEstimates, fields);
    }
}

} // namespace

// Writes the company's books in an order set by the ids: customers before the documents that name
// them, invoices before the payments against them. It adds records without looking for existing
// ones, so a second call for the same company would double the books.
void seedQuickBooksCompany(QuickBooksBooks &books, Records &records, std::int64_t companyId)
{
    // The first local clients are customers on the pretend side too, with other phone numbers
    // (held there as pending changes) and, for the third, another e-mail address that the next
    // import of updates finds.
    ListQuery oldest;
    oldest.limit = 3;
    const auto clients = records.list(scopeOf(companyId, "clients"), oldest).items;
    // A company with fewer than three clients simply gets fewer of these customers, and with none
    // the loop does nothing.
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const Json &client = clients[i];
        const std::string name = textOf(client, "name");
        // The steps are 1, 2 and 3, so the changed phone differs from the local one for each of
        // them.
        const std::string phone = phoneChangedBy(textOf(client, "phone"), int(i) + 1);
        const std::string email = i == 2
            ? "accounts@" + std::to_string(recordId(client)) + ".example.com"
            : textOf(client, "email");
        // The link to the local client is left null although the name matches. The first customer
        // sync finds the pair by name and fills the link in.
        const Json customer = books.add(companyId, QuickBooksBooks::kCustomers,
            Json { { "display_name", name }, { "email", email }, { "phone", phone },
                { "balance", 0 }, { "active", true }, { "local_client_id", nullptr } });
        // The third client gets no held change, because importUpdates passes over a customer that
        // already has a pending one.
        if (i < 2) {
            books.add(companyId, QuickBooksBooks::kPendingChanges,
                Json { { "qb_entity_type", "customer" }, { "qb_entity_id", customer["id"] },
                    { "operation", "update" },
                    { "summary", name + ": phone " + textOf(client, "phone") + " → " + phone },
                    { "status", "pending" }, { "target_type", "client" },
                    { "target_id", client["id"] }, { "changes", Json { { "phone", phone } } } });
        }
    }
    const Json harbor = books.add(companyId, QuickBooksBooks::kCustomers,
        Json { { "display_name", "Harbor View Condos" },
            { "company_name", "Harbor View Condos HOA" }, { "given_name", "Dana" },
            { "family_name", "Whitfield" }, { "email", "office@harborview.example.com" },
            { "phone", "(555) 201-3344" }, { "address", "88 Marina Dr" }, { "city", "Portland" },
            { "state", "OR" }, { "zip_code", "97217" }, { "taxable", true }, { "active", true },
            { "local_client_id", nullptr } });
    const Json bakery = books.add(companyId, QuickBooksBooks::kCustomers,
        Json { { "display_name", "Maple Street Bakery" },
            { "email", "owner@maplebakery.example.com" }, { "phone", "(555) 880-1207" },
            { "city", "Beaverton" }, { "state", "OR" }, { "taxable", true }, { "active", true },
            { "local_client_id", nullptr } });
    addPretendItems(books, companyId);
    addPretendVendors(books, companyId);
    books.add(companyId, QuickBooksBooks::kTaxCodes,
        Json { { "code", "TAX" }, { "description", "Sales tax" }, { "rate", kPretendSalesTaxRate },
            { "is_taxable", true } });
    books.add(companyId, QuickBooksBooks::kTaxCodes,
        Json { { "code", "NON" }, { "description", "Not taxable" }, { "rate", 0 },
            { "is_taxable", false } });
    for (const char *method : { "Cash", "Check", "Credit Card" })
        books.add(companyId, QuickBooksBooks::kPaymentMethods,
            Json { { "name", method }, { "type", "NON_CREDIT_CARD" } });
    // Kept, because its id and total are needed for the deposit below. Being dated today, it is
    // due in 30 days.
    const Json condoInvoice = books.add(companyId, QuickBooksBooks::kInvoices,
        pretendInvoice("1041", harbor,
            { { "Shaker Base Cabinet 36in", 3 }, { "Soft-Close Hinge (pair)", 12 } }, 0));
    books.add(companyId, QuickBooksBooks::kInvoices,
        pretendInvoice("1042", bakery,
            { { "Crown Moulding 8ft", 6 }, { "Installation Labor (hour)", 2.5 } }, 0));
    books.add(companyId, QuickBooksBooks::kEstimates,
        pretendDocument("E-207", bakery,
            { { "Shaker Base Cabinet 36in", 4 }, { "Soft-Close Hinge (pair)", 16 } }, 0));
    // The condos paid a deposit on theirs.
    const documentfigures::Cents condoOwes = documentfigures::balanceOf(
        documentfigures::toCents(condoInvoice["total"].get<double>()), 50000);
    // The 50000 cents taken off above and the 500.00 of the payment below are the same deposit.
    // The invoice's balance, the customer's balance and the payment have to be changed together,
    // or the books no longer add up.
    books.change(companyId, QuickBooksBooks::kInvoices, recordId(condoInvoice),
        Json { { "balance", documentfigures::fromCents(condoOwes) } });
    books.change(companyId, QuickBooksBooks::kCustomers, recordId(harbor),
        Json { { "balance", documentfigures::fromCents(condoOwes) } });
    books.add(companyId, QuickBooksBooks::kPayments,
        Json { { "customer_id", harbor["id"] }, { "customer_name", "Harbor View Condos" },
            { "invoice_id", condoInvoice["id"] }, { "amount", 500.00 },
            { "txn_date", pretendDayBefore(0) }, { "payment_method", "Check" },
            { "payment_ref_num", "4471" }, { "deposit_to_account", "Undeposited Funds" },
            { "local_payment_id", nullptr } });

    // Holds the records as the books return them, since pretendCustomer gives no id and the
    // documents need one.
    std::vector<Json> generated;
    for (int i = 0; i < 55; ++i) {
        generated.push_back(books.add(companyId, QuickBooksBooks::kCustomers, pretendCustomer(i)));
    }
    addPretendDocuments(books, companyId, generated);
    // Labour only, untaxed: 12 hours and the measure visit come to 1,234.50 to the cent.
    const Json labour = books.add(companyId, QuickBooksBooks::kInvoices,
        pretendInvoice("1090", generated[3],
            { { "Installation Labor (hour)", 12 }, { "Site Measure Visit", 1 } }, 20));
    // The customer at index 3 has no invoice from addPretendDocuments, so this one invoice is its
    // whole balance and replacing the value loses nothing.
    books.change(companyId, QuickBooksBooks::kCustomers, recordId(generated[3]),
        Json { { "balance", labour["balance"] } });
    // A sale at the counter, to no named customer.
    Json counter
        = pretendInvoice("1091", Json::object(), { { "Cabinet Pull 5in Brushed Nickel", 16 } }, 3);
    // The empty customer left a null id and a null name; the name is removed altogether, while the
    // null id stays.
    counter.erase("customer_name");
    // Paid on the spot: the balance is set to 0 directly and no payment record is written for it.
    counter["balance"] = 0;
    books.add(companyId, QuickBooksBooks::kInvoices, counter);
}

} // namespace backend
