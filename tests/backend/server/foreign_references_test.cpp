/*
 * Sends writes to the backend as Ann and checks which values it refuses or takes. Three
 * parameterised suites share one shop that lives for the whole run: the first names records of
 * another company, the second sends an empty text as a reference, and the third sends values of
 * many kinds, both acceptable and not. The cases are plain tables whose paths and bodies hold
 * placeholders in braces, replaced by real ids or addresses just before sending. A refusal has to
 * be a 422 that lists the offending field under "errors". Since the shop is shared, records pile
 * up from case to case, and a case must not count on finding it empty.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace foreignreferencestest {

using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

// Gives the one shop that all the suites work on, built at the first call. Cases that run in the
// same process see what earlier ones have stored.
SalesShop &shop()
{
    // The static holds only an address; the shop itself is handed over to keptForTheRun, which
    // gives back the reference kept here.
    static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// Bob's records and Bob himself, which no write of Ann's may name, and Sam of Ann's company:
// made once, never written to.
const std::map<QString, QString> &named()
{
    // Built by the first caller and then only read, so these records are made once however many
    // cases ask for them.
    static const std::map<QString, QString> named = [] {
        SalesShop &s = shop();
        // Posts as Bob and gives the id of what was made, which is why these records belong to his
        // company and not to Ann's.
        const auto made = [&](const QString &path, const Json &body) {
            return idOf(s.backend.json("POST", path, body, s.bob));
        };
        // The braces are part of each key. "{bob}" is therefore not found inside "{bobs client}",
        // and the order in which the placeholders are replaced makes no difference.
        return std::map<QString, QString> {
            { u"{bobs project}"_s, s.project(s.bob) },
            { u"{bobs client}"_s, made(u"/clients"_s, Json { { "name", "Bea" } }) },
            { u"{bobs account}"_s, made(u"/accounts"_s, Json { { "name", "Birch Homes" } }) },
            { u"{bobs quote}"_s, s.quote(Json::object(), s.bob) },
            { u"{bobs facility}"_s, made(u"/facilities"_s, Json { { "name", "Birch Yard" } }) },
            { u"{bobs department}"_s, made(u"/departments"_s, Json { { "name", "Installers" } }) },
            { u"{bobs manufacturer}"_s,
                made(u"/catalog/manufacturers"_s, Json { { "name", "Birch Cabinetry" } }) },
            { u"{anns company}"_s, s.companyOf(s.ann) },
            { u"{bob}"_s, s.backend.userId(s.bob) },
            { u"{sam}"_s, s.backend.userId(s.sam) },
        };
    }();
    return named;
}

// A record of Ann's that the case writes to, made anew for the case; gives its path.
QString annsRecord(SalesShop &s, const std::string &kind)
{
    // Joins the collection and the new id into a path: "/clients" and an id of 12 give
    // "/clients/12". The caller reads the record by this path and cuts the id from its end.
    const auto made = [&](const QString &collection, const Json &body) {
        return collection + u'/' + idOf(s.backend.json("POST", collection, body, s.ann));
    };
    // These four kinds come from the shop's own helpers, called without a user.
    if (kind == "quote")
        return u"/quotes/"_s + s.quote();
    if (kind == "invoice")
        return u"/invoices/"_s + s.invoice();
    if (kind == "order")
        return u"/orders/"_s + s.order();
    if (kind == "project")
        return u"/projects/"_s + s.project();
    if (kind == "client")
        return made(u"/clients"_s, Json { { "name", "Ash" } });
    if (kind == "task")
        return made(u"/tasks"_s, Json { { "title", "Call back" } });
    // Each kind not named above ends here, so a new kind needs its own branch or its case gets an
    // activity. It is assigned to Ann, which gives the rescheduling case a known assignee to keep.
    return made(u"/activities"_s,
        Json { { "type", "install" }, { "scheduled_date", "2026-05-04" },
            { "assigned_to", s.backend.userId(s.ann).toStdString() } });
}

// One write that must be refused. The placeholders in path and body are filled in when the case
// runs, because the ids do not exist yet when the table is built.
struct ReferenceCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char *name;
    QByteArray method;
    // "{id}" is the record of Ann's that the case makes first; "{sam}", "{anns company}" as named
    const char *path;
    // Placeholders may stand at any depth, as in the "updates" array, because they are replaced in
    // the serialised text.
    Json body; // "{bobs project}", "{bob}": what the body names of Bob's; "{id}": Ann's record
    // May be a dotted path such as "updates.0.assigned_to", which is then a single key of the
    // errors.
    const char *field; // the refused field, as the errors name it
    // Null when the write would make a new record or when it changes a team member; the comparison
    // of before and after is then left out.
    const char *record; // the kind of Ann's record, whose `field` stays as it was; or none
};

class ForeignReferences : public testing::TestWithParam<ReferenceCase> { };

// A write names only the records and the members of the caller's company: another company's,
// and one that does not exist, are refused by name and nothing is stored.
TEST_P(ForeignReferences, AreRefusedByTheirFieldAndChangeNothing)
{
    const ReferenceCase &c = GetParam();
    SalesShop &s = shop();
    // Made anew for each case, so a write that was wrongly taken cannot disturb the next case.
    const QString record = c.record ? annsRecord(s, c.record) : QString();
    // The part after the last slash: "/quotes/12" gives "12". Without a record it is empty, which
    // does no harm because the cases without one do not use "{id}".
    const QString id = record.section(u'/', -1);
    // The body is turned into text, filled in and parsed again below. The placeholder stands
    // inside quotes, so the id is sent as a string: "{bobs client}" becomes "42" for a client with
    // the id 42.
    QString body = QString::fromStdString(c.body.dump()).replace(u"{id}"_s, id);
    for (const auto &[placeholder, value] : named())
        body.replace(placeholder, value);
    // The error may name a place in the request, while the record knows only the last part:
    // "updates.0.assigned_to" gives "assigned_to", and "client_id" stays as it is.
    const std::string stored = QString::fromUtf8(c.field).section(u'.', -1).toStdString();
    // Has to be read before the write, as it is the state the record is compared with afterwards.
    const Json before = c.record ? s.backend.get(record, s.ann).data() : Json();
    // The path gets the same treatment, which is how "/companies/{anns company}/team/{sam}" finds
    // its two ids.
    QString path = QString::fromUtf8(c.path).replace(u"{id}"_s, id);
    for (const auto &[placeholder, value] : named())
        path.replace(placeholder, value);

    // Sent as Ann, so what the body names of Bob's lies outside the caller's company.
    const Reply reply = s.backend.json(c.method, path, Json::parse(body.toStdString()), s.ann);

    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    // The empty object is the default for a reply without "errors", which then fails the check
    // instead of throwing. The field is looked up as one flat key, dots included.
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.field))
        << reply.bytes.toStdString();
    // Only the refused field is compared. A field missing from the record counts as null on both
    // sides, so one that is left out while unset does not fail.
    if (c.record)
        EXPECT_EQ(s.backend.get(record, s.ann).data().value(stored, Json()),
            before.value(stored, Json()));
}

// Where a field can be set both by making and by changing a record, many rows try both, since each
// is a separate route. Besides Bob's records, the id 987654 is used as one that does not exist,
// and "Q-7" as a text that is no id; both get the same 422. A list is refused under its own name
// ("facility_ids"), but a batch names the entry at fault, so the first update is
// "updates.0.assigned_to". The lambda at the end turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, ForeignReferences,
    testing::Values(
        ReferenceCase { "TaskOnAnotherCompanysProject", "POST", "/tasks",
            { { "title", "Measure" }, { "project_id", "{bobs project}" } }, "project_id", nullptr },
        ReferenceCase { "TaskForAnotherCompanysUser", "POST", "/tasks",
            { { "title", "Measure" }, { "assigned_to", "{bob}" } }, "assigned_to", nullptr },
        ReferenceCase { "TaskMovedOntoAnotherCompanysProject", "PATCH", "/tasks/{id}",
            { { "project_id", "{bobs project}" } }, "project_id", "task" },
        ReferenceCase { "TaskHandedToAnotherCompanysUser", "PUT", "/tasks/{id}",
            { { "assigned_to", "{bob}" } }, "assigned_to", "task" },
        ReferenceCase { "QuoteForAnotherCompanysClient", "POST", "/quotes",
            { { "total", 100 }, { "client_id", "{bobs client}" } }, "client_id", nullptr },
        ReferenceCase { "QuoteMovedToAnotherCompanysClient", "PUT", "/quotes/{id}",
            { { "client_id", "{bobs client}" } }, "client_id", "quote" },
        ReferenceCase { "QuoteBilledToAnotherCompanysAccount", "PATCH", "/quotes/{id}",
            { { "bill_to_account_id", "{bobs account}" } }, "bill_to_account_id", "quote" },
        ReferenceCase { "InvoiceMovedToAnotherCompanysClient", "PUT", "/invoices/{id}",
            { { "client_id", "{bobs client}" } }, "client_id", "invoice" },
        ReferenceCase { "InvoiceMovedOntoAnotherCompanysProject", "PATCH", "/invoices/{id}",
            { { "project_id", "{bobs project}" } }, "project_id", "invoice" },
        ReferenceCase { "ProjectForAClientThatDoesNotExist", "POST", "/projects",
            { { "title", "Pantry" }, { "client_id", "987654" } }, "client_id", nullptr },
        ReferenceCase { "ProjectForAnotherCompanysClient", "POST", "/projects",
            { { "title", "Pantry" }, { "client_id", "{bobs client}" } }, "client_id", nullptr },
        ReferenceCase { "ProjectManagedByAnotherCompanysUser", "POST", "/projects",
            { { "title", "Pantry" }, { "assigned_to", "{bob}" } }, "assigned_to", nullptr },
        ReferenceCase { "ProjectMovedToAnotherCompanysClient", "PUT", "/projects/{id}",
            { { "client_id", "{bobs client}" } }, "client_id", "project" },
        ReferenceCase { "ProjectBilledToAnotherCompanysAccount", "PATCH", "/projects/{id}",
            { { "bill_to_account_id", "{bobs account}" } }, "bill_to_account_id", "project" },
        ReferenceCase { "ProjectAtAnotherCompanysFacility", "POST", "/projects",
            { { "title", "Pantry" }, { "facility_id", "{bobs facility}" } }, "facility_id",
            nullptr },
        ReferenceCase { "ProjectAtAFacilityThatDoesNotExist", "POST", "/projects",
            { { "title", "Pantry" }, { "facility_id", "987654" } }, "facility_id", nullptr },
        ReferenceCase { "ProjectMovedToAnotherCompanysFacility", "PUT", "/projects/{id}",
            { { "facility_id", "{bobs facility}" } }, "facility_id", "project" },
        ReferenceCase { "ProjectPatchedToAnotherCompanysFacility", "PATCH", "/projects/{id}",
            { { "facility_id", "{bobs facility}" } }, "facility_id", "project" },
        ReferenceCase { "MemberMovedToAnotherCompanysFacility", "PUT",
            "/companies/{anns company}/team/{sam}", { { "facility_id", "{bobs facility}" } },
            "facility_id", nullptr },
        ReferenceCase { "MemberServingAnotherCompanysFacility", "PATCH",
            "/companies/{anns company}/team/{sam}",
            { { "facility_ids", Json::array({ "{bobs facility}" }) } }, "facility_ids", nullptr },
        ReferenceCase { "MemberInvitedToAnotherCompanysFacility", "POST",
            "/companies/{anns company}/team",
            { { "email", "ida@example.com" }, { "role", "sales" },
                { "facility_id", "{bobs facility}" } },
            "facility_id", nullptr },
        ReferenceCase { "MemberPutInAnotherCompanysDepartment", "PUT",
            "/companies/{anns company}/team/{sam}", { { "department_id", "{bobs department}" } },
            "department_id", nullptr },
        ReferenceCase { "CatalogLineUnderAnotherCompanysManufacturer", "POST", "/catalog/lines",
            { { "manufacturer_id", "{bobs manufacturer}" }, { "name", "Shaker White" } },
            "manufacturer_id", nullptr },
        ReferenceCase { "ClientOfAnotherCompanysAccount", "POST", "/clients",
            { { "name", "Ivy" }, { "account_id", "{bobs account}" } }, "account_id", nullptr },
        ReferenceCase { "ClientMovedToAnotherCompanysAccount", "PUT", "/clients/{id}",
            { { "account_id", "{bobs account}" } }, "account_id", "client" },
        ReferenceCase { "OrderOfAnotherCompanysQuote", "POST", "/orders",
            { { "name", "Cabinets" }, { "quote_id", "{bobs quote}" } }, "quote_id", nullptr },
        ReferenceCase { "OrderMovedOntoAnotherCompanysProject", "PUT", "/orders/{id}",
            { { "project_id", "{bobs project}" } }, "project_id", "order" },
        ReferenceCase { "CommissionOnAQuoteThatIsNoId", "POST", "/commissions",
            { { "recipient_type", "team_member" }, { "recipient_id", "{sam}" },
                { "commission_type", "inclusive" }, { "commission_rate_type", "percentage" },
                { "base_amount", 1000 }, { "commission_percentage", 10 }, { "quote_id", "Q-7" } },
            "quote_id", nullptr },
        ReferenceCase { "ActivityRescheduledOntoAnotherCompanysUser", "PATCH",
            "/activities/batch/reschedule",
            { { "updates",
                  Json::array({ { { "id", "{id}" }, { "scheduled_date", "2026-05-05" },
                      { "assigned_to", "{bob}" } } }) },
                { "force_schedule", true } },
            "updates.0.assigned_to", "activity" }),
    [](const auto &info) { return std::string(info.param.name); });

// One write that must succeed with its reference left empty.
struct EmptyCase {
    const char *name;
    QByteArray method;
    const char *path; // "{id}": the record of Ann's that the case makes first
    // Also the field read back from the stored record, so it must have the same name in the
    // request and in the record.
    const char *field; // sent as an empty text
    const char *record; // the kind of Ann's record written to; none when the write makes one
};

class EmptyReferences : public testing::TestWithParam<EmptyCase> { };

// The application sends an empty text for "none" (a quote without a project sends its empty
// project back): stored as no reference, as null is, on every record.
TEST_P(EmptyReferences, AreStoredAsNone)
{
    const EmptyCase &c = GetParam();
    SalesShop &s = shop();
    QString path = QString::fromUtf8(c.path);
    // An object with this single member, so an update touches nothing else. A creation gets one
    // more member below.
    Json body { { c.field, "" } };
    // An update only needs its id filled in. A creation gets a value besides the empty reference:
    // a total for an invoice, a title for a task or project. A row for another collection would
    // get the title too, unless it is given a branch here.
    if (c.record)
        path.replace(u"{id}"_s, annsRecord(s, c.record).section(u'/', -1));
    else if (path == u"/invoices")
        body["total"] = 100;
    else
        body["title"] = "Measure";

    const Reply reply = s.backend.json(c.method, path, body, s.ann);

    // Stops here on a refusal, because a creation has no id to read back then.
    ASSERT_LT(reply.status, 300) << reply.bytes.toStdString();
    // An update is read at the path it was sent to. A creation is read at the collection plus the
    // new id: "/tasks" with the id 7 gives "/tasks/7".
    const QString stored = c.record ? path : path + u'/' + idOf(reply);
    // The default of -1 tells a missing field from a null one: the record has to hold the field,
    // and its value has to be null. An empty text stored as it came fails as well.
    EXPECT_EQ(s.backend.get(stored, s.ann).data().value(c.field, Json(-1)), Json())
        << reply.bytes.toStdString();
}

// Covers both ways to no reference: a record made without one, and an existing record sent an
// empty one.
INSTANTIATE_TEST_SUITE_P(Cases, EmptyReferences,
    testing::Values(EmptyCase { "TaskMadeOnNoProject", "POST", "/tasks", "project_id", nullptr },
        EmptyCase { "TaskHandedToNobody", "PATCH", "/tasks/{id}", "assigned_to", "task" },
        EmptyCase { "QuoteTakenOffItsProject", "PUT", "/quotes/{id}", "project_id", "quote" },
        EmptyCase { "ProjectMadeForNoClient", "POST", "/projects", "client_id", nullptr },
        EmptyCase { "InvoiceMadeForNoClient", "POST", "/invoices", "client_id", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// Ann's records the cases write to and name, made once: a draft invoice and an issued one, a
// line of the catalog, and the methods her company took on (a "Zelle" of its own among them).
QString filled(QString text)
{
    // Works on its own copy of the text and gives it back filled in. The first call makes all the
    // records, even for a text without placeholders; later calls reuse them, so a case that
    // changes the issued invoice leaves it changed for the others.
    SalesShop &s = shop();
    static const QString draft = s.invoice(Json { { "status", "draft" } });
    static const QString issued = s.invoice();
    // A line has to name its manufacturer, so that is made first, in Ann's company like the line.
    static const QString line = [&] {
        const QString maker = idOf(s.backend.json(
            "POST", u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } }, s.ann));
        return idOf(s.backend.json("POST", u"/catalog/lines"_s,
            Json { { "manufacturer_id", maker.toStdString() }, { "name", "Shaker White" } },
            s.ann));
    }();
    // The defaults are set up first and "Zelle" is added to them. Only the second reply is kept,
    // as whether it was a 201.
    static const bool methods = [&] {
        s.backend.send("POST", u"/payment-methods/reset-defaults"_s, {}, s.ann);
        return s.backend.json("POST", u"/payment-methods"_s, Json { { "name", "Zelle" } }, s.ann)
                   .status
            == 201;
    }();
    // Checked at each call and not just the first, so if the set-up failed, each case that relies
    // on it says so.
    EXPECT_TRUE(methods);
    // Files Ann's company stored: a picture, and a document that is none.
    const auto stored = [&](const QString &name, const QByteArray &type, const QByteArray &bytes) {
        // Uploads as Ann and gives the address the server answers with. A reply without a text
        // under "url" throws here, so a failed upload does not go on as an empty address.
        return QString::fromStdString(
            s.backend
                .form(u"/storage/upload"_s, { { u"folder"_s, u"user_profiles"_s } },
                    { { u"file"_s, name, type, bytes } }, s.ann)
                .json["url"]
                .get<std::string>());
    };
    // Starts as a PNG file does and goes on with filler, which is enough for the cases that expect
    // a picture to be taken.
    static const QString picture
        = stored(u"ann.png"_s, "image/png", QByteArray("\x89PNG\r\n\x1a\n", 8) + "rest");
    // Has the same file name and the same declared type as the picture above. Only the bytes
    // differ, so the cases that refuse it show that the content decides and not the label.
    static const QString document
        = stored(u"ann.png"_s, "image/png", QByteArrayLiteral("%PDF-1.4 not a picture"));
    // Each replace changes the copy in place and returns it, which allows the chain. Placeholders
    // that do not occur are passed over.
    return text.replace(u"{draft}"_s, draft)
        .replace(u"{picture}"_s, picture)
        .replace(u"{document}"_s, document)
        .replace(u"{issued}"_s, issued)
        .replace(u"{line}"_s, line)
        .replace(u"{company}"_s, s.companyOf(s.ann));
}

// One write and the verdict expected for it, refused or taken.
struct ValueCase {
    const char *name;
    QByteArray method;
    const char *path; // "{company}": Ann's company
    // Kept as text and not as Json, so it goes out as written here, with the escape in the SKU
    // that holds a NUL left untouched.
    const char *body; // "{draft}", "{issued}", "{line}": Ann's records
    // Null turns the case round: the write then has to succeed.
    const char *field; // the member refused, as the errors name it; none when it is taken
};

// GoogleTest finds this by the namespace of its argument and prints the case by its name, instead
// of dumping the bytes of the struct.
void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << c.name;
}

class WrittenValues : public testing::TestWithParam<ValueCase> { };

// A value no shop keeps (a currency of no country, a method of any text, a formula for a code,
// a file of the server for a logo) is refused by name; the values a shop does keep are taken.
TEST_P(WrittenValues, AreRefusedUnlessAShopKeepsThem)
{
    const ValueCase &c = GetParam();
    SalesShop &s = shop();
    // Uses send and not json because the body is already serialised. Path and body both go through
    // filled, since either may hold a placeholder.
    const Reply reply = s.backend.send(c.method, filled(QString::fromUtf8(c.path)),
        filled(QString::fromUtf8(c.body)).toUtf8(), s.ann);
    // A taken value is judged by its status alone, and any status below 300 will do, since the
    // table mixes writes that create with writes that change.
    if (!c.field) {
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        return;
    }
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    // As in the first suite, a nested value is named by its dotted path, such as "items.0.sku" or
    // "settings.pdf_logo_url".
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.field))
        << reply.bytes.toStdString();
}

// Refused rows stand beside rows that are taken, so that a check grown too strict shows up as well
// as one grown too loose. "zelle" is taken for the company's "Zelle", so letter case does not
// matter there, and "Credit Card" shows that a default method may be given by its name. The
// formula row uses the raw string delimiter j because its text contains a closing bracket followed
// by a quote, which would end a plain raw string early. Long bodies are split into adjacent
// literals that the compiler joins.
INSTANTIATE_TEST_SUITE_P(Cases, WrittenValues,
    // A draft takes money as an order's invoice takes it on the order's page: by every road.
    testing::Values(ValueCase { "PaymentOnADraftInvoice", "POST", "/payments",
                        R"({"invoice_id":"{draft}","amount":120.5,"payment_method":"cash",)"
                        R"("payment_date":"2026-06-01"})",
                        nullptr },
        ValueCase { "PaymentOnAnIssuedInvoice", "POST", "/payments",
            R"({"invoice_id":"{issued}","amount":120.5,"payment_method":"cash",)"
            R"("payment_date":"2026-06-01"})",
            nullptr },
        ValueCase { "PaymentByAPath", "POST", "/payments",
            R"({"amount":10,"payment_method":"../../etc/passwd","payment_date":"2026-06-01"})",
            "payment_method" },
        ValueCase { "PaymentByNaN", "POST", "/payments",
            R"({"amount":10,"payment_method":"NaN","payment_date":"2026-06-01"})",
            "payment_method" },
        ValueCase { "PaymentByACompanysOwnMethod", "POST", "/payments",
            R"({"amount":10,"payment_method":"zelle","payment_date":"2026-06-01"})", nullptr },
        ValueCase { "PaymentByADefaultMethodByItsName", "POST", "/payments",
            R"({"amount":10,"payment_method":"Credit Card","payment_date":"2026-06-01"})",
            nullptr },
        ValueCase { "InvoiceInSmallLetters", "POST", "/invoices",
            R"({"currency":"abc","line_items":[{"description":"Base 24","quantity":2,)"
            R"("unit_price":310.25}]})",
            "currency" },
        ValueCase {
            "InvoiceInNaN", "PATCH", "/invoices/{issued}", R"({"currency":"NaN"})", "currency" },
        ValueCase {
            "InvoiceInReais", "PATCH", "/invoices/{issued}", R"({"currency":"BRL"})", nullptr },
        ValueCase { "SkuWithANul", "POST", "/catalog/items/import-rows",
            R"({"line_id":"{line}","items":[{"sku":"B24\u0000","kind":"base",)"
            R"("list_price":310.25}]})",
            "items.0.sku" },
        ValueCase { "SkuThatIsAFormula", "POST", "/catalog/items/import-rows",
            R"j({"line_id":"{line}","items":[{"sku":"=HYPERLINK(\"https://x.example\")",)j"
            R"j("kind":"base","list_price":310.25}]})j",
            "items.0.sku" },
        ValueCase { "SkuInMarkup", "POST", "/catalog/items",
            R"({"line_id":"{line}","sku":"<b>W3030</b>","kind":"wall","list_price":199.9})",
            "sku" },
        ValueCase { "SkusAShopWrites", "POST", "/catalog/items/import-rows",
            R"({"line_id":"{line}","items":[{"sku":"B24-L","kind":"base","list_price":310.25},)"
            R"({"sku":"SB36 BUTT","kind":"base","list_price":402}]})",
            nullptr },
        ValueCase { "PdfLogoFromAFileOfTheServer", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"pdf_logo_url":"file:///etc/passwd"})", "pdf_logo_url" },
        ValueCase { "PdfLogoFromAPath", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"pdf_logo_url":"/etc/passwd"})", "pdf_logo_url" },
        ValueCase { "PdfLogoOfAPrintTemplateFromAFile", "POST",
            "/companies/{company}/document-templates",
            R"({"doc_type":"quote","name":"Kitchens","settings":)"
            R"({"pdf_logo_url":"file:///home/ann/.ssh/id_rsa"}})",
            "settings.pdf_logo_url" },
        // Only the company's own uploads: the program would fetch any address at every PDF.
        ValueCase { "PdfLogoOfAnotherSite", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"pdf_logo_url":"https://oak.example/logo.png"})", "pdf_logo_url" },
        ValueCase { "PdfLogoOfAStoredDocument", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"pdf_logo_url":"{document}"})", "pdf_logo_url" },
        ValueCase { "PdfLogoOfAStoredPicture", "PUT", "/companies/{company}/settings/quote-pdf",
            R"({"pdf_logo_url":"{picture}"})", nullptr },
        ValueCase { "CompanyLogoOfAStoredDocument", "PUT", "/companies/{company}",
            R"({"logo":"{document}"})", "logo" },
        ValueCase { "MailLogoOfAStoredDocument", "PUT",
            "/companies/{company}/settings/email-template", R"({"header_logo_url":"{document}"})",
            "header_logo_url" },
        // Every teammate's program shows the picture: one of another site would be fetched by all.
        ValueCase { "AvatarOfAnotherSite", "PUT", "/auth/profile",
            R"({"name":"Ann","email":"ann@example.com","avatar":"https://tracker.example/p.gif"})",
            "avatar" },
        ValueCase { "AvatarOfAStoredDocument", "PUT", "/auth/profile",
            R"({"name":"Ann","email":"ann@example.com","avatar":"{document}"})", "avatar" },
        ValueCase { "AvatarOfAStoredPicture", "PUT", "/auth/profile",
            R"({"name":"Ann","email":"ann@example.com","avatar":"{picture}"})", nullptr },
        ValueCase { "TestMailToAnyone", "POST",
            "/companies/{company}/settings/email-template/send-test",
            R"({"email":"someone@elsewhere.example"})", "email" },
        ValueCase { "TestMailToOneself", "POST",
            "/companies/{company}/settings/email-template/send-test",
            R"({"email":"ann@example.com"})", nullptr }),
    [](const testing::TestParamInfo<ValueCase> &info) { return std::string(info.param.name); });

} // namespace foreignreferencestest
