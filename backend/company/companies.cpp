/*
 * Answers the paths under a company: it lists, creates, reads and changes companies, and passes
 * their settings and collections on to the shared resource handlers. A company is kept as one JSON
 * text; `create` and `update` merge accepted fields into it, `save` writes it whole, and `load`
 * reads it back with the id, stamps, review state and currency laid around it. Membership is
 * looked up before a company's record, settings or collections are reached. Fields are checked
 * before the first write, and the currency is taken out of them on the way, because the pricing
 * settings keep it.
 */
#include "backend/company/companies.h"

#include "backend/accounting/quickbooks_books.h"

#include "backend/administration/company_reviews.h"
#include "backend/billing/payment_methods.h"

#include "backend/company/company_bodies.h"
#include "backend/company/quote_pdf_settings_check.h"
#include "backend/company/settings_defaults.h"
#include "backend/company/subdomains.h"
#include "backend/company/transition_rules_check.h"
#include "backend/company/work_hours_check.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/team/rights.h"
#include "backend/team/seeds.h"
#include "backend/team/start_in_company.h"

#include <QTimeZone>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The logos a company form carries are pictures, checked before anything is stored.
void requireLogoPictures(const Request &request)
{
    // A JSON body has no parts and so carries no picture.
    if (!request.form)
        return;
    // A part counts as a picture only when it has a file name; a plain "logo" text is checked by
    // `requireCompanyPicture` instead. Every part is looked at before the caller stores one, so a
    // bad second picture does not leave the first one stored.
    for (const FormPart &part : *request.form) {
        if (part.fileName && (part.name == u"logo" || part.name == u"dashboard_logo"))
            requireLogoPicture(part, part.name.toStdString());
    }
}

// The words `handle` takes after a company's id as collections. Each becomes the record kind
// "companies/" plus the word, so renaming one here would cut it off from the records stored under
// the old kind.
const std::set<QString> kCompanyCollections
    = { u"roles"_s, u"document-templates"_s, u"media"_s, u"tax-rates"_s };

// A form's text as the member `field` declares it, text when the body declares no such member.
Json formValue(const std::string &text, const BodyField *field)
{
    using Kind = FieldShape::Kind;
    // The declared kind alone decides how the text is read, so changing a member's shape also
    // changes what its form text turns into.
    const Kind kind = field ? field->shape.kind() : Kind::Text;
    // These kinds are handed back before any parsing: a text "01234" keeps its leading zero, and
    // an empty text stays an empty text instead of becoming null.
    if (kind == Kind::Text || kind == Kind::Choice || kind == Kind::Reference)
        return text;
    if (text.empty())
        return nullptr;
    // This comes before the parser, which would read "1" as the number 1 and not as true. The
    // words "true" and "false" need no case of their own, since the parser makes flags of them.
    if (kind == Kind::Boolean && (text == "1" || text == "0"))
        return text == "1";
    // The parser is told not to throw. "12" becomes a number and "[1,2]" a list, while something
    // unreadable such as "12a" goes on as text for the shape's check to judge.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}

// A company form sends flags as "1" and "0", numbers as digits, lists and objects as JSON text
// and null as an empty text; the company record reads them as the kinds its body declares.
Json convertCompanyForm(const QList<FormPart> &parts, const BodyShape &shape)
{
    Json object = Json::object();
    for (const FormPart &part : parts) {
        // Pictures are stored by `create` and `update` themselves, and `_method` is not put into
        // the company's fields.
        if (part.fileName || part.name == u"_method")
            continue;
        const std::string key = toStd(part.name);
        // A name the shape does not declare is still carried over, as text, so that the check
        // below sees it too.
        const auto field = std::find_if(shape.fields().begin(), shape.fields().end(),
            [&key](const BodyField &declared) { return declared.name == key; });
        // Assignment means that a name sent twice keeps its last value.
        object[key]
            = formValue(part.data.toStdString(), field != shape.fields().end() ? &*field : nullptr);
    }
    // The check has to follow the conversion: before it, a flag is still the text "1" and would
    // not be of the kind its member declares.
    shape.checkFields(object);
    return object;
}

// Reads a member that may be missing, null or of another kind, and gives the fallback in each of
// those cases. The JSON library's own `value` throws on a wrong kind, and many company members may
// be stored as null.
template <typename Check> Json pick(const Json &data, const char *key, Check check, Json fallback)
{
    const auto found = data.find(key);
    return found != data.end() && check(*found) ? *found : fallback;
}

bool isText(const Json &value)
{
    return value.is_string();
}
bool isNumber(const Json &value)
{
    return value.is_number();
}
bool isFlag(const Json &value)
{
    return value.is_boolean();
}
bool isObject(const Json &value)
{
    return value.is_object();
}
bool isTextList(const Json &value)
{
    // An empty list passes, while one entry that is not a text makes the whole list count as unfit
    // and the fallback is used.
    return value.is_array()
        && std::all_of(value.begin(), value.end(), [](const Json &v) { return v.is_string(); });
}

// A portal subdomain names one company of the whole service.
void requireFreeSubdomain(Database &db, const Json &fields, std::optional<std::int64_t> companyId)
{
    const auto found = fields.find("subdomain");
    // A missing, null or empty subdomain claims no name, so there is nothing to compare with other
    // companies.
    if (found == fields.end() || !found->is_string() || found->get<std::string>().empty())
        return;
    // The id tells the lookup which company is asking; it is empty while the company is still
    // being created.
    const auto refusal = subdomainRefusal(db, fromStd(found->get<std::string>()), companyId);
    if (!refusal)
        return;
    // The reader serves only to report the refusal under its field name, in the same form as other
    // field errors.
    FieldReader reader(fields);
    reader.fail("subdomain",
        *refusal == "taken" ? "This subdomain is already taken."
                            : "This subdomain cannot be used.");
    reader.throwIfFailed();
}

// A time zone names a zone of the time zone database, which the company's days are counted in.
void requireKnownZone(const Json &fields)
{
    const auto zone = fields.find("timezone");
    // Null passes, and the merge in `update` then stores it over the earlier zone. Qt gives an
    // invalid zone for a name it does not know, which is what is refused here.
    if (zone == fields.end() || !zone->is_string()
        || QTimeZone(QByteArray::fromStdString(zone->get<std::string>())).isValid())
        return;
    FieldReader reader(fields);
    reader.fail("timezone", "Choose a time zone of the time zone database.");
    reader.throwIfFailed();
}

// The currency a body gives, which the company's pricing settings keep rather than its record.
std::optional<std::string> takeCurrency(Json &fields)
{
    // Changes the caller's fields as well as answering: it must run before they are merged, or the
    // currency would be written into the company's own record too.
    const auto given = fields.find("currency");
    if (given == fields.end())
        return std::nullopt;
    std::optional<std::string> currency;
    // A value that is not text is removed like the others but counts as no currency given.
    if (given->is_string())
        currency = given->get<std::string>();
    fields.erase(given);
    return currency;
}

} // namespace

// The services are held by reference and must outlive this object.
Companies::Companies(Database &db, Records &records, Uploads &uploads, Resources &resources,
    ServiceEvents &events, AuditTrail &trail)
    : _db(db)
    , _records(records)
    , _uploads(uploads)
    , _resources(resources)
    , _events(events)
    , _trail(trail)
{ }

// The number of path segments picks the case: none is the list or a new company, one is the
// record, more are things that belong to it. The membership check stands between the first case
// and the others, so whatever is added below it can rely on the user being a member.
Response Companies::handle(const Session &session, const Request &request, const QStringList &path)
{
    if (path.isEmpty()) {
        if (request.method == "POST")
            return create(session, request);
        if (request.method == "GET") {
            Json list = Json::array();
            for (const auto &[companyId, role] : companiesOf(session.userId)) {
                // A membership whose company cannot be loaded is left out of the list.
                if (auto company = load(companyId))
                    list.push_back(std::move(*company));
            }
            return Response::ok(list);
        }
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    }
    const auto companyId = parseId(path.at(0));
    if (!companyId)
        throw ApiError::notFound();
    // Another company's record is as absent as one that never existed.
    if (!membershipOf(_db, session.userId, *companyId))
        throw ApiError::notFound();

    if (path.size() == 1) {
        if (request.method == "GET")
            return Response::ok(*load(*companyId));
        if (request.method == "PUT" || request.method == "PATCH")
            return update(session, *companyId, request);
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    }
    const QString &word = path.at(1);
    if (word == u"resubmit" && path.size() == 2 && request.method == "POST") {
        // The review state changes in the database, so the company is loaded anew for the answer.
        CompanyReviews::resubmit(_db, session, *companyId);
        return Response::ok(*load(*companyId));
    }
    // The last segment becomes part of the stored document's name, so it must first pass as a
    // collection name.
    if (word == u"settings" && path.size() == 3 && Resources::isCollectionName(path.at(2))) {
        // For the path 7/settings/pricing the section is "settings/pricing".
        // `requireChecklistStages` reads its document by the same form of name.
        const std::string section = "settings/" + toStd(path.at(2));
        // The pricing settings carry the company's default terms and its order rules.
        if (section == "settings/pricing" && request.method != "GET")
            requirePermission(memberSession(_db, session, *companyId), "pricing.manage_settings");
        // The body is parsed here only for the check; the document handler gets the untouched
        // request and reads it for itself.
        if (section == "settings/crm-workflow" && request.method != "GET")
            checkTransitionRules(_records, *companyId, parseObjectBody(request.body));
        // This must run before the document is written, because it compares the new stages with
        // those still stored.
        if (section == "settings/job-workflow"
            && (request.method == "PUT" || request.method == "PATCH"))
            requireChecklistStages(*companyId, parseObjectBody(request.body));
        if (section == "settings/quote-pdf" && request.method != "GET") {
            FieldErrors errors;
            checkPdfLogo(parseObjectBody(request.body), "", _uploads, *companyId, errors);
            if (!errors.empty())
                throw ApiError::validation(std::move(errors));
        }
        // The defaults of a quote's PDF depend on the company's country; the other sections need
        // only their name.
        const Json defaults = section == "settings/quote-pdf"
            ? quotePdfDefaults(companyCountry(_db, *companyId))
            : settingsDefaults(section);
        return _resources.document(*companyId, 0, section, request, defaults);
    }
    if (kCompanyCollections.contains(word) && path.size() <= 3) {
        // For the roles of company 7 the scope is { 7, "companies/roles", 7 }, which keeps the
        // lookup to that company's records.
        const RecordScope scope { *companyId, toStd(u"companies/"_s + word), *companyId };
        if (path.size() == 2)
            return _resources.collection(scope, request);
        // A third segment that is no id falls through to the not-found answer at the end.
        if (const auto id = parseId(path.at(2)))
            return _resources.item(scope, *id, request, session.userId);
    }
    throw ApiError::notFound();
}

void Companies::requireChecklistStages(std::int64_t companyId, const Json &body)
{
    const auto stages = body.find("checklist_category_stages");
    // A body without this map changes no stage, and one of another kind is not judged here.
    if (stages == body.end() || !stages->is_object())
        return;
    // When nothing was saved yet the map is empty, so no stage can pass as one kept from before.
    const Json stored = loadCompanyDocument(_db, companyId, "settings/job-workflow")
                            .value_or(Json::object())
                            .value("checklist_category_stages", Json::object());
    FieldErrors errors;
    for (const auto &[key, stage] : stages->items()) {
        // A category without a stage is allowed, and an empty text says so.
        if (!stage.is_string() || stage.get<std::string>().empty())
            continue;
        // A category kept on a stage since deleted is sent back as it was stored.
        if (stored.is_object() && stored.value(key, Json()) == stage)
            continue;
        // Suppose category "3" is stored on stage "41", since deleted. Sending "41" again was let
        // through above, while "42" gets here and must be found among this company's stages.
        const auto id = parseId(QString::fromStdString(stage.get<std::string>()));
        // Errors are collected by category, so that the client learns of all the wrong stages in
        // one answer.
        if (!id || !_records.find({ companyId, "kanban-stages", std::nullopt }, *id))
            errors.emplace_back(
                "checklist_category_stages." + key, "Choose one of the company's stages.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

Response Companies::create(const Session &session, const Request &request)
{
    // The company and the owner's membership get this same creation time; `save` sets the
    // company's `updated_at` anew.
    const std::string now = nowText();
    Json fields = readFields(request, newCompanyBody());
    // The name is asked for here for both kinds of body, JSON and form.
    FieldReader reader(fields);
    reader.requiredText("name");
    reader.throwIfFailed();
    requireKnownZone(fields);
    requireFreeSubdomain(_db, fields, std::nullopt);
    // Held back until the company has an id, under which the pricing settings can keep it.
    const std::optional<std::string> currency = takeCurrency(fields);
    // A new company holds no file yet: its logo comes only as an uploaded picture.
    _uploads.requireCompanyPicture(0, fields.value("logo", Json()), "logo");

    // Checked before the insert, so that a refused picture leaves no half-made company behind.
    requireLogoPictures(request);
    // The row starts with an empty record because the logos are stored under the company's id, and
    // the id exists only after the insert. The full record follows through `save`.
    auto insert
        = _db.prepare("INSERT INTO companies (data, created_at, updated_at) VALUES ('{}', ?, ?)");
    insert.bind(1, now).bind(2, now).run();
    // Read at once, before a further insert on this connection can change it.
    const std::int64_t companyId = _db.lastInsertId();
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.fileName && (part.name == u"logo" || part.name == u"dashboard_logo")) {
                const Json stored = _uploads.store(companyId, part, u"company_logos"_s);
                // A "dashboard_logo" part ends up as `dashboard_logo_url`. Writing it into
                // `fields` lets the loop below carry it over and replaces an address the body
                // itself may have given.
                fields[toStd(part.name) + "_url"] = stored["url"];
            }
        }
    }
    Json data = Json::object();
    for (const auto &[key, value] : fields.items()) {
        // Members the server keeps are dropped, and `user_id` too, so a body cannot name another
        // founder.
        if (!isServerKey(key) && key != "user_id")
            data[key] = value;
    }
    // The founder comes from the session and is kept as text, the way `load` gives the company's
    // id.
    data["user_id"] = std::to_string(session.userId);
    save(companyId, data);
    if (currency)
        storeCompanyCurrency(_db, companyId, *currency);
    // An empty object stands for the state before, as there was no company yet.
    _trail.recordWrite(companyId, session.userId, "Company", std::to_string(companyId),
        data.value("name", std::string()), "created", Json::object(), data);
    _events.record("admin_new_company", "New company",
        data.value("name", std::string()) + " was set up", session.userId, companyId);

    auto member = _db.prepare(
        "INSERT INTO memberships (company_id, user_id, role, permissions, created_at) "
        "VALUES (?, ?, 'owner', ?, ?)");
    // The permissions are written out as the owner's defaults at this moment, as JSON text;
    // `membershipJson` parses them back.
    member.bind(1, companyId)
        .bind(2, session.userId)
        .bind(3, dumpJson(defaultPermissions("owner")))
        .bind(4, now)
        .run();
    auto current = _db.prepare("UPDATE users SET current_company_id = ? WHERE id = ?");
    current.bind(1, companyId).bind(2, session.userId).run();
    startInCompanySettings(_db, companyId, session.userId);
    // One language serves both the seeds and the payment methods, so the two are laid down alike.
    // The country is looked up by the company's id, which works only once the record is saved.
    const std::string language = seedingLanguage(_db, companyId, session.userId);
    seedCompany(_records, companyId, language);
    // A new company can record a payment at once, by the ways its country pays.
    layDefaultPaymentMethods(_records, companyId, language, companyCountry(_db, companyId));
    // The review starts before the company is loaded, so the answer already shows it.
    if (_heldForReview)
        CompanyReviews::startReview(_db, companyId);

    Response response = Response::ok(*load(companyId), 201);
    // The answer's body is the company itself, with the message added beside its members.
    response.body["message"] = "Company created";
    return response;
}

Response Companies::update(const Session &session, std::int64_t companyId, const Request &request)
{
    // Used without testing for none, because `handle` has already turned away those who are not
    // members. A new caller would have to do the same.
    const auto membership = membershipOf(_db, session.userId, companyId);
    if (!grants(membership->first, membership->second, "company.edit")) {
        ApiError error(403, "permission_denied", "You may not edit this company.");
        error.extra["required_permission"] = "company.edit";
        throw error;
    }
    Json changes = readFields(request, companyChangesBody());
    requireKnownZone(changes);
    const std::optional<std::string> currency = takeCurrency(changes);
    // The currency is the pricing settings', changed by whoever may change those.
    if (currency && !grants(membership->first, membership->second, "pricing.manage_settings")) {
        ApiError error(403, "permission_denied", "You may not change the company's currency.");
        error.extra["required_permission"] = "pricing.manage_settings";
        throw error;
    }
    _uploads.requireCompanyPicture(companyId, changes.value("logo", Json()), "logo");
    // The break's members are named in the call because they differ by document: `lunch_start`
    // here, `break_start` in the calendar settings.
    checkWorkHours(
        changes.value("business_hours", Json()), "business_hours", "lunch_start", "lunch_end");
    requireFreeSubdomain(_db, changes, companyId);
    refuseStartsPassedOver(changes, companyId);
    requireLogoPictures(request);
    auto read = _db.prepare("SELECT data FROM companies WHERE id = ?");
    read.bind(1, companyId);
    read.step();
    Json data = parseStored(read.bytes(0));
    read.run();
    // A copy from before the merge, which the audit trail compares with the result.
    const Json before = data;
    // Must be read before the save. If a company without a stored currency moves from Brazil to
    // Canada, this still holds the real, while the same question after the save may give the
    // dollar.
    const std::optional<std::string> pricedIn = companyCurrency(_db, companyId);
    // Only members that were sent are replaced and the rest stay, for PUT as well as PATCH. A null
    // is stored as null and does not remove the member.
    for (const auto &[key, value] : changes.items()) {
        // `remove_dashboard_logo` is an instruction and not a property of the company, so it is
        // kept out of the record.
        if (!isServerKey(key) && key != "user_id" && key != "remove_dashboard_logo")
            data[key] = value;
    }
    // The removal comes before the uploads, so a form that removes the old picture and brings a
    // new one ends with the new one.
    if (changes.value("remove_dashboard_logo", false) == true)
        data["dashboard_logo_url"] = nullptr;
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.fileName && (part.name == u"logo" || part.name == u"dashboard_logo")) {
                const Json stored = _uploads.store(companyId, part, u"company_logos"_s);
                data[toStd(part.name) + "_url"] = stored["url"];
            }
        }
    }
    save(companyId, data);
    // A currency that is already in force is not stored again.
    if (currency && *currency != companyCurrency(_db, companyId)) {
        storeCompanyCurrency(_db, companyId, *currency);
        // The record was saved above without the currency; it is added to this copy only so that
        // the trail shows it.
        data["currency"] = *currency;
    } else if (!currency && pricedIn && companyCurrency(_db, companyId) != pricedIn) {
        // A company that priced in its country's currency without keeping it goes on in that
        // one when its country changes: the currency changes only when someone changes it.
        storeCompanyCurrency(_db, companyId, *pricedIn);
    }
    _trail.recordWrite(companyId, session.userId, "Company", std::to_string(companyId),
        data.value("name", std::string()), "updated", before, data);
    return Response::ok(*load(companyId));
}

void Companies::refuseStartsPassedOver(const Json &changes, std::int64_t companyId)
{
    // A start below what this year's documents reached would never be given out; the project
    // codes follow their prefix and are left as set.
    FieldErrors errors;
    // These are the kinds that have a reached number to compare with.
    for (const DocumentKind *kind :
        { &kQuoteNumbers, &kOrderNumbers, &kInvoiceNumbers, &kPaymentNumbers }) {
        const auto start = changes.find(kind->startKey);
        if (start == changes.end() || !start->is_number())
            continue;
        const std::int64_t next = nextNumberOfDocuments(_db, companyId, *kind);
        // If the next number is 57, a start of 57 passes and 56 is refused. Both sides are
        // compared as doubles, since a JSON number may have a fraction or be too large for 64
        // bits.
        if (start->get<double>() < double(next))
            errors.emplace_back(kind->startKey,
                "The starting number cannot be less than the next number, " + std::to_string(next)
                    + ".");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

Json Companies::readFields(const Request &request, const BodyShape &shape)
{
    return request.form ? convertCompanyForm(*request.form, shape) : parseObjectBody(request.body);
}

Response Companies::userCompanies(const Session &session)
{
    Json list = Json::array();
    for (const auto &[companyId, role] : companiesOf(session.userId)) {
        const auto company = load(companyId);
        if (!company)
            continue;
        // `logo` takes the uploaded picture's address first, then the older `logo` text, then
        // null. A member of the wrong kind counts as missing.
        list.push_back(Json { { "id", (*company)["id"] },
            { "name", company->value("name", std::string()) },
            { "trade_name", pick(*company, "trade_name", isText, nullptr) },
            { "logo", pick(*company, "logo_url", isText, pick(*company, "logo", isText, nullptr)) },
            { "role", toStd(role) }, { "is_current", session.companyId == companyId } });
    }
    return Response::ok(Json { { "companies", list } });
}

Response Companies::setCurrentCompany(const Session &session, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    // The id may come as the text "12" or the number 12; anything else is treated as if it had not
    // been sent.
    const auto value = body.find("company_id");
    std::optional<std::int64_t> companyId;
    if (value != body.end() && value->is_string())
        companyId = parseId(fromStd(value->get<std::string>()));
    else if (value != body.end() && value->is_number_integer())
        companyId = value->get<std::int64_t>();
    if (!companyId)
        throw ApiError::validation({ { "company_id", "The company_id field is required." } });
    // A company the user does not belong to gets the same answer as one that does not exist, as in
    // `handle`.
    if (!membershipOf(_db, session.userId, *companyId))
        throw ApiError::notFound();
    auto current = _db.prepare("UPDATE users SET current_company_id = ? WHERE id = ?");
    current.bind(1, *companyId).bind(2, session.userId).run();
    return Response::message(u"Current company changed."_s);
}

// The integrations the company can use: CompanyCam, which the stand-in plays for every company,
// and the product side of QuickBooks once it is connected.
Json Companies::availableIntegrationsOf(std::int64_t companyId)
{
    Json integrations = Json::array({ "companycam" });
    if (QuickBooksBooks(_records).connection(companyId))
        integrations.push_back("quickbooks_products");
    return integrations;
}

// Gives null when the user is not a member or the company cannot be loaded.
Json Companies::membershipJson(std::int64_t userId, std::int64_t companyId)
{
    const auto membership = membershipOf(_db, userId, companyId);
    const auto company = load(companyId);
    if (!membership || !company)
        return nullptr;
    const Json &c = *company;
    const Json review = CompanyReviews::reviewFields(_db, companyId);
    // Members that are missing or of another kind get a fallback the client can use directly:
    // document numbers start at 1 and project codes at "P" and 1.
    return Json { { "id", c["id"] }, { "name", c.value("name", std::string()) },
        { "trade_name", pick(c, "trade_name", isText, nullptr) },
        { "logo_url", pick(c, "logo_url", isText, nullptr) },
        { "logo", pick(c, "logo", isText, nullptr) },
        { "dashboard_logo_url", pick(c, "dashboard_logo_url", isText, nullptr) },
        { "is_verified", pick(c, "is_verified", isFlag, false) },
        { "approval_status", review["approval_status"] },
        { "rejection_reason", review["rejection_reason"] },
        { "show_torvanel_badge", pick(c, "show_torvanel_badge", isFlag, false) },
        { "default_project_deadline_days",
            pick(c, "default_project_deadline_days", isNumber, nullptr) },
        { "disabled_modules", pick(c, "disabled_modules", isTextList, Json::array()) },
        { "available_integrations", availableIntegrationsOf(companyId) },
        { "timezone", pick(c, "timezone", isText, nullptr) },
        { "country", pick(c, "country", isText, nullptr) },
        { "tax_kind", pick(c, "tax_kind", isText, nullptr) },
        { "latitude", pick(c, "latitude", isNumber, nullptr) },
        { "longitude", pick(c, "longitude", isNumber, nullptr) },
        { "user_role", toStd(membership->first) },
        { "user_permissions", parseStored(membership->second) }, { "user_time_clock_only", false },
        { "max_client_discount_percentage", 100 },
        { "quote_number_start", pick(c, "quote_number_start", isNumber, 1) },
        { "order_number_start", pick(c, "order_number_start", isNumber, 1) },
        { "invoice_number_start", pick(c, "invoice_number_start", isNumber, 1) },
        { "payment_number_start", pick(c, "payment_number_start", isNumber, 1) },
        { "project_code_prefix", pick(c, "project_code_prefix", isText, "P") },
        { "project_code_start", pick(c, "project_code_start", isNumber, 1) },
        { "business_hours", pick(c, "business_hours", isObject, nullptr) },
        { "deletion_requested_at", review["deletion_requested_at"] } };
}

// Builds the company in layers. Stamps, review fields and currency are written after the stored
// members, so an outdated copy of them in the stored text does not show. No row gives an empty
// result, which the lists skip.
std::optional<Json> Companies::load(std::int64_t companyId)
{
    auto read = _db.prepare("SELECT data, created_at, updated_at FROM companies WHERE id = ?");
    read.bind(1, companyId);
    if (!read.step())
        return std::nullopt;
    const Json data = parseStored(read.bytes(0));
    Json company = Json { { "id", std::to_string(companyId) } };
    for (const auto &[key, value] : data.items())
        company[key] = value;
    company["created_at"] = read.text(1).toStdString();
    company["updated_at"] = read.text(2).toStdString();
    read.run();
    // The language its mails and documents are written in: as stored, else as it is taken.
    if (!company.contains("locale") || !company["locale"].is_string()
        || company["locale"].get<std::string>().empty()) {
        // When no language is known, the member stays as it was stored, or missing.
        if (const std::string spoken = companyLocale(_db, companyId); !spoken.empty())
            company["locale"] = spoken;
    }
    const Json review = CompanyReviews::reviewFields(_db, companyId);
    for (const auto &[key, value] : review.items())
        company[key] = value;
    const std::optional<std::string> currency = companyCurrency(_db, companyId);
    // The member is there in any case, null when the company has no currency.
    company["currency"] = currency ? Json(*currency) : Json();
    return company;
}

// Replaces the whole stored text. Callers must pass the complete merged record, since a member
// left out of `data` is lost.
void Companies::save(std::int64_t companyId, const Json &data)
{
    auto write = _db.prepare("UPDATE companies SET data = ?, updated_at = ? WHERE id = ?");
    write.bind(1, dumpJson(data)).bind(2, nowText()).bind(3, companyId).run();
}

// The rows are collected before they are returned, so callers run their own queries after this one
// is through. The order by company id keeps the lists steady.
std::vector<std::pair<std::int64_t, QString>> Companies::companiesOf(std::int64_t userId)
{
    auto read = _db.prepare(
        "SELECT company_id, role FROM memberships WHERE user_id = ? ORDER BY company_id");
    read.bind(1, userId);
    std::vector<std::pair<std::int64_t, QString>> result;
    while (read.step())
        result.emplace_back(read.integer(0), read.text(1));
    return result;
}

} // namespace backend
