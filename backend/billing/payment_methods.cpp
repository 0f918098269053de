/*
 * Keeps a company's payment methods as records ordered by their `sequence` number, and lays the
 * default set. Reads go through `methods`, which sorts the collection, and the answers of `list`,
 * `reorder` and `resetDefaults` are taken from it after any writes. Bodies for `create` and
 * `update` first pass through `withGateway`, which alone decides the stored `gateway_name`. A new
 * method without a place and a reorder both rely on the sorted list, so `sequence` must stay a
 * whole number.
 */
#include "backend/billing/payment_methods.h"

#include "backend/quotes/sales_support.h"

#include <algorithm>

namespace backend {

namespace {

constexpr const char *kMethodCollection = "payment-methods";

struct DefaultMethod {
    const char *name; // English
    const char *portuguese;
    const char *spanish;
    const char *icon;
};

// The set a company starts over with, under the names the deposit dialog gives these ways.
const DefaultMethod kDefaultMethods[] = {
    { "Cash", "Dinheiro", "Efectivo", "payments" },
    { "Check", "Cheque", "Cheque", "fact_check" },
    { "Credit Card", "Cartão de Crédito", "Tarjeta de Crédito", "credit_card" },
    { "ACH", "Transferência Bancária", "Transferencia Bancaria", "account_balance" },
};

// Brazil's instant transfer, the way most Brazilian clients pay: a Brazilian company has it
// after cash. Its name is the same in every language.
const DefaultMethod kPix { "PIX", "PIX", "PIX", "qr_code" };

// The pointers lead to constants that live as long as the program, so the list may be passed
// around freely. The country is compared exactly: "BR" adds PIX, "br" does not.
std::vector<const DefaultMethod *> defaultMethodsFor(const std::string &country)
{
    std::vector<const DefaultMethod *> set;
    for (const DefaultMethod &method : kDefaultMethods) {
        set.push_back(&method);
        // Adding PIX straight after the first entry gives it the second place. A Brazilian set is
        // numbered Cash 0, PIX 1, Check 2, Credit Card 3, ACH 4.
        if (&method == &kDefaultMethods[0] && country == "BR")
            set.push_back(&kPix);
    }
    return set;
}

// Looks at the start of the language tag, so "pt" and "pt-BR" both give the Portuguese name; a tag
// that starts with neither "pt" nor "es" gives the English one.
const char *defaultMethodName(const DefaultMethod &method, const std::string &language)
{
    if (language.starts_with("pt"))
        return method.portuguese;
    if (language.starts_with("es"))
        return method.spanish;
    return method.name;
}

// A missing or non-integer `sequence` reads as 0, so such a method still has a place in the sort.
std::int64_t sequenceOf(const Json &method)
{
    const auto found = method.find("sequence");
    return found != method.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

} // namespace

void layDefaultPaymentMethods(Records &records, std::int64_t companyId, const std::string &language,
    const std::string &country)
{
    const RecordScope scope = scopeOf(companyId, kMethodCollection);
    std::int64_t sequence = 0;
    for (const DefaultMethod *method : defaultMethodsFor(country)) {
        records.insert(scope,
            Json { { "name", defaultMethodName(*method, language) }, { "icon", method->icon },
                { "is_active", true }, { "sequence", sequence++ },
                { "payment_gateway_id", nullptr }, { "gateway_name", nullptr } });
    }
}

std::vector<Json> PaymentMethods::methods(std::int64_t companyId)
{
    std::vector<Json> found
        = _records.list(scopeOf(companyId, kMethodCollection), wholeCollection()).items;
    // The sort is stable, so methods that share a `sequence` keep the order the records came in.
    std::stable_sort(found.begin(), found.end(),
        [](const Json &a, const Json &b) { return sequenceOf(a) < sequenceOf(b); });
    return found;
}

// Takes the body by value and returns the changed copy, leaving the caller's untouched.
Json PaymentMethods::withGateway(std::int64_t companyId, Json body)
{
    // Dropped before anything else, so a name sent by the client is not stored even when the body
    // holds no gateway key.
    body.erase("gateway_name");
    const auto gateway = body.find("payment_gateway_id");
    // Without the key the body says nothing about the tie, so an update leaves the stored gateway
    // and its name alone.
    if (gateway == body.end())
        return body;
    // A null key unties the method, and its name must go with it.
    if (gateway->is_null()) {
        body["gateway_name"] = nullptr;
        return body;
    }
    const std::string key = gateway->get<std::string>();
    if (!_configured(companyId, key))
        throw refusal("payment_gateway_id", "The gateway must be one the company has configured.");
    body["gateway_name"] = key;
    return body;
}

Response PaymentMethods::list(std::int64_t companyId)
{
    return Response::ok(Json(methods(companyId)));
}

Response PaymentMethods::create(std::int64_t companyId, const Json &body)
{
    if (!body.contains("name"))
        throw refusal("name", "A payment method needs a name.");
    Json fields = withGateway(companyId, body);
    // A place given by the client is kept as sent.
    if (!fields.contains("sequence")) {
        const std::vector<Json> current = methods(companyId);
        // The list is sorted, so its last entry has the highest number. Counting the methods
        // instead could repeat a number after a deletion: with 0, 1 and 4 left, the new one gets
        // 5, not 3.
        fields["sequence"] = current.empty() ? 0 : sequenceOf(current.back()) + 1;
    }
    return Response::ok(_records.insert(scopeOf(companyId, kMethodCollection), fields), 201);
}

Response PaymentMethods::update(std::int64_t companyId, std::int64_t id, const Json &body)
{
    const RecordScope scope = scopeOf(companyId, kMethodCollection);
    // Checked first so that the update below has a record to return.
    requireRecord(_records, scope, id);
    return Response::ok(*_records.update(scope, id, withGateway(companyId, body)));
}

Response PaymentMethods::remove(std::int64_t companyId, std::int64_t id)
{
    const RecordScope scope = scopeOf(companyId, kMethodCollection);
    requireRecord(_records, scope, id);
    _records.remove(scope, id);
    return Response::message(QStringLiteral("Payment method deleted"));
}

// Accepts only a full reordering: known ids, no id twice and as many as there are methods. All
// checks come before the first write, so a refused list changes nothing.
Response PaymentMethods::reorder(std::int64_t companyId, const Json &body)
{
    const Json &ids = body.at("method_ids");
    const std::vector<Json> current = methods(companyId);
    std::vector<std::int64_t> order;
    for (const Json &given : ids) {
        // `idOf` reads a member of an object, so the bare value is wrapped in one.
        const auto id = idOf(Json { { "id", given } }, "id");
        const bool known = id
            && std::any_of(current.begin(), current.end(),
                [&id](const Json &method) { return recordId(method) == *id; });
        // `known` is false when there is no id, so `*id` is read only when it holds one.
        if (!known || std::find(order.begin(), order.end(), *id) != order.end())
            throw refusal("method_ids", "Each id must name one of the company's methods, once.");
        order.push_back(*id);
    }
    // With unknown and repeated ids already refused, equal sizes mean that no method was left out.
    if (order.size() != current.size())
        throw refusal("method_ids", "The list must hold every one of the company's methods.");
    const RecordScope scope = scopeOf(companyId, kMethodCollection);
    // Numbers run from 0 without gaps: the ids 7, 3, 5 get the places 0, 1, 2.
    for (std::size_t index = 0; index < order.size(); ++index)
        _records.update(scope, order[index], Json { { "sequence", std::int64_t(index) } });
    return Response::ok(Json(methods(companyId)));
}

Response PaymentMethods::resetDefaults(
    std::int64_t companyId, const std::string &language, const std::string &country)
{
    const RecordScope scope = scopeOf(companyId, kMethodCollection);
    // `methods` returns its own list, so removing records does not disturb the loop. The old ones
    // go first, so that the default set is all that is left.
    for (const Json &method : methods(companyId))
        _records.remove(scope, recordId(method));
    layDefaultPaymentMethods(_records, companyId, language, country);
    return Response::ok(Json(methods(companyId)));
}

} // namespace backend
