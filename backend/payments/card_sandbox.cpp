/*
 * Plays a card processor over its own record collections and an in-memory map of one-time tokens.
 * tokenize turns a test card into a token, which charge and saveCard spend through takeToken;
 * chargeSaved rebuilds the card from a saved method instead, and both ways of charging meet in
 * chargeCard. That stores the charge, creates the payment under the charge's id, links the two and
 * mails the receipt. refund changes only the processor's books, and syncGatewayStatus later
 * carries the refund over to the payment.
 */
#include "backend/payments/card_sandbox.h"

#include "backend/billing/payments.h"
#include "backend/company/secrets.h"
#include "backend/payments/card_receipt.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The processor's own books: no collection path of the REST reaches a name with a dot, so no
// member reads or writes them but through the card actions.
const char *const kCharges = "sandbox.card_charges";
const char *const kMethods = "sandbox.card_methods";
const char *const kRefunds = "sandbox.card_refunds";
const char *const kTokensKeys = "sandbox.tokens_keys";
// Goes before the charge record's id to make the id shown outside: record 12 becomes sbx_ch_12,
// and chargeNumberOf undoes it.
const char *const kChargePrefix = "sbx_ch_";

// The tokens address's own refusal, as a card processor words it.
Response tokenRefusal(const std::string &message)
{
    return Response { .status = 400,
        .body = Json { { "errors", Json::array({ { { "message", message } } }) } },
        .raw = {},
        .rawType = {} };
}

// Keeps only 0 to 9, so a number typed with spaces or dashes still equals the plain test card
// constants.
std::string digitsOf(const std::string &text)
{
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    }
    return digits;
}

// Empty text, text that does not start with a number and a number too large for int all give 0,
// which tokenize refuses as a month or a year. stoi stops at the first character after the number,
// so "04" gives 4 and "12/30" gives 12.
int wholeNumberOf(const Json &object, const char *key)
{
    const std::string text = textOf(object, key);
    try {
        return text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception &) {
        return 0;
    }
}

// A saved method as a client reads it: the token's card, never how the sandbox decides.
Json methodAnswer(Json method)
{
    // The parameter is a copy, so the stored record keeps the flag for chargeSaved to read.
    method.erase("declines");
    return method;
}

// Shapes charges, declines and refunds alike. The amount is the caller's and not the record's: for
// a charge it includes the card fee, for a refund it is the money sent back.
Json transactionOf(
    const std::string &id, const char *type, const char *status, double amount, const Json &charge)
{
    Json transaction { { "id", id }, { "quickbooks_charge_id", id }, { "type", type },
        { "status", status }, { "amount", amount }, { "currency", "USD" },
        { "payment_method_type", "card" }, { "last_four", textOf(charge, "last_four") },
        { "card_brand", textOf(charge, "card_brand") } };
    if (charge.contains("payment_id"))
        transaction["payment_id"] = charge["payment_id"];
    if (charge.contains("invoice_id"))
        transaction["invoice_id"] = charge["invoice_id"];
    return transaction;
}

// sbx_ch_12 gives 12; another prefix, or nothing or letters after the right one, gives none. This
// is how syncGatewayStatus tells a card charge from a payment whose transaction_id came from
// elsewhere.
std::optional<std::int64_t> chargeNumberOf(const QString &chargeId)
{
    const QString prefix = QString::fromLatin1(kChargePrefix);
    if (!chargeId.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const std::int64_t number = chargeId.mid(prefix.size()).toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

Response CardSandbox::status(std::int64_t companyId)
{
    const std::optional<std::string> tokens = tokensUrlOf(companyId);
    if (!tokens)
        return Response::ok(Json { { "payments_enabled", false },
            { "payments_scope_granted", false }, { "is_connected", false },
            { "needs_reauthorization", false }, { "tokens_url", nullptr } });
    return Response::ok(Json { { "payments_enabled", true }, { "payments_scope_granted", true },
        { "is_connected", true }, { "needs_reauthorization", false }, { "environment", "sandbox" },
        { "tokens_url", *tokens } });
}

std::optional<std::string> CardSandbox::tokensUrlOf(std::int64_t companyId)
{
    // Checked before tokensKey, which may insert a record, so a company that takes no cards gets
    // no key made.
    if (!_enabled || quickBooksPaymentsSwitchedOff(_db, companyId))
        return std::nullopt;
    return toStd(_origin) + "/api/v1/payments-sandbox/tokens/" + tokensKey(companyId);
}

Response CardSandbox::chargeByLink(std::int64_t companyId, const Json &invoice, const Json &body)
{
    if (!_enabled)
        throw ApiError::notFound();
    // The body gives only the token. Amount, currency and client come from the invoice, so the
    // payer cannot choose what to pay, and save_card is not passed on, so no method is saved. An
    // invoice with a balance_due of 40 out of a total of 100 is charged 40, plus any card fee.
    Json asked { { "card_token", body.value("card_token", Json()) },
        { "amount",
            invoice.contains("balance_due") ? amountOf(invoice, "balance_due")
                                            : amountOf(invoice, "total") },
        { "currency", currencyOf(invoice) }, { "invoice_id", invoice.value("id", Json()) } };
    if (const Json client = invoice.value("client_id", Json()); !client.is_null())
        asked["client_id"] = client;
    Response charged = charge(companyId, asked);
    const Json data = charged.body.value("data", Json::object());
    // Only a decline comes back with a status other than 200; refusals are thrown and pass
    // straight through. Of the decline just the message is kept, not the transaction.
    if (charged.status != 200)
        return Response { .status = charged.status,
            .body
            = Json { { "success", false }, { "message", charged.body.value("message", Json("")) } },
            .raw = {},
            .rawType = {} };
    return Response::ok(Json { { "paid", true },
        { "charged", data.value("transaction", Json::object()).value("amount", Json(0)) } });
}

// Finds the company's key or makes it. Later calls read the stored one, so the address stays the
// same. For company 7 the result is "7-" followed by the random part.
std::string CardSandbox::tokensKey(std::int64_t companyId)
{
    const RecordScope scope = scopeOf(companyId, kTokensKeys);
    ListQuery first;
    first.limit = 1;
    const auto kept = _records.list(scope, first).items;
    const Json key = kept.empty()
        ? _records.insert(scope, Json { { "key", newToken().toStdString() } })
        : kept.front();
    return std::to_string(companyId) + "-" + textOf(key, "key");
}

std::optional<std::int64_t> CardSandbox::companyOfTokensKey(const QString &key)
{
    // The id before the first dash only says whose books to search; the rest must also match the
    // key stored there. The second section runs to the end, so dashes inside the random part are
    // kept.
    const auto companyId = parseId(key.section(u'-', 0, 0));
    if (!companyId)
        return std::nullopt;
    const bool known = !recordsWhere(
        _records, scopeOf(*companyId, kTokensKeys), "key", key.section(u'-', 1).toStdString())
                            .empty();
    return known ? companyId : std::nullopt;
}

Response CardSandbox::gateways(std::int64_t companyId) const
{
    if (!_enabled || quickBooksPaymentsSwitchedOff(_db, companyId))
        return Response::ok(Json::array());
    return Response::ok(Json::array(
        { { { "gateway", "quickbooks" }, { "display_name", "QuickBooks Payments (sandbox)" } } }));
}

Response CardSandbox::tokenize(const QString &key, const Request &request)
{
    // With the sandbox off the key is not even looked up, and the caller gets the same 404 as for
    // an unknown one.
    const auto companyId = _enabled ? companyOfTokensKey(key) : std::nullopt;
    if (!companyId)
        throw ApiError::notFound();
    const Json body = parseObjectBody(request.body);
    const Json card = body.value("card", Json::object());
    if (!card.is_object())
        return tokenRefusal("The card is missing.");
    const std::string number = digitsOf(textOf(card, "number"));
    const int month = wholeNumberOf(card, "expMonth");
    const int year = wholeNumberOf(card, "expYear");
    // The year is taken in full: 2030 passes and 30 does not. Missing or unreadable fields arrive
    // here as 0 and fail too.
    if (month < 1 || month > 12 || year < 2000)
        return tokenRefusal("The expiry date is not valid.");
    if (digitsOf(textOf(card, "cvc")).size() < 3)
        return tokenRefusal("The security code is not valid.");
    if (number != kApprovedCard && number != kDeclinedCard)
        return tokenRefusal("Use one of the sandbox's test cards.");
    const std::string token = "sbx_tok_" + newToken().toStdString();
    // Of the number only the last four digits stay, beside the flag that says how charges will
    // end: 4000000000000002 becomes 0002 with declines set. Both accepted numbers have 16 digits,
    // so the substr start cannot run below zero. Tokens live in memory and do not outlast the
    // process.
    _tokens[token] = IssuedToken { .companyId = *companyId,
        .card = TestCard { .lastFour = number.substr(number.size() - 4),
            .brand = "visa",
            .expiryMonth = month,
            .expiryYear = year,
            .declines = number == kDeclinedCard } };
    return Response {
        .status = 200, .body = Json { { "value", token } }, .raw = {}, .rawType = {}
    };
}

Response CardSandbox::cardFormPage() const
{
    if (!_enabled)
        throw ApiError::notFound();
    Response page;
    page.rawType = "text/html; charset=utf-8";
    page.shownInline = true;
    // The script stops the form's own submit and hands a method id, the last four digits and the
    // brand to the hosting Qt program over the web channel. The receiving object is named by the
    // body's data-channel attribute, else StripeCardResult; if the channel has no such object, the
    // result is dropped.
    page.raw = QByteArrayLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sandbox card form</title>"
        "<script src=\"qrc:///qtwebchannel/qwebchannel.js\"></script></head><body>"
        "<form id=\"card\"><input id=\"number\" autocomplete=\"cc-number\">"
        "<input id=\"month\"><input id=\"year\"><input id=\"cvc\">"
        "<button id=\"save\" type=\"submit\">Save</button></form>"
        "<script>"
        "document.getElementById('card').addEventListener('submit', function (event) {"
        " event.preventDefault();"
        " var number = document.getElementById('number').value.replace(/\\D/g, '');"
        " var result = { payment_method_id: 'sbx_pm_' + number.slice(-4),"
        "  last_four: number.slice(-4), brand: 'visa' };"
        " new QWebChannel(qt.webChannelTransport, function (channel) {"
        "  var target = channel.objects[document.body.dataset.channel || 'StripeCardResult'];"
        "  if (target) target.postMessage(JSON.stringify(result));"
        " });"
        "});"
        "</script></body></html>");
    return page;
}

CardSandbox::TestCard CardSandbox::takeToken(std::int64_t companyId, const Json &body)
{
    // Another company's token is unknown here, and stays for its own company to use.
    const auto found = _tokens.find(textOf(body, "card_token"));
    if (found == _tokens.end() || found->second.companyId != companyId)
        throw refusal("card_token", "The card token is unknown or was used already.");
    // Copied before the erase, which destroys the stored entry. The token is spent here, before
    // the charge is tried, so a declined or refused charge needs a new one.
    const TestCard card = found->second.card;
    _tokens.erase(found);
    return card;
}

Response CardSandbox::charge(std::int64_t companyId, const Json &body)
{
    const TestCard card = takeToken(companyId, body);
    Response charged = chargeCard(companyId, body, card, std::nullopt);
    const auto clientId = idOf(body, "client_id");
    // A method is saved only after an approved charge that names a client. It is not asked to be
    // the default, though saveMethod makes a client's first one so.
    if (charged.status == 200 && body.value("save_card", false) == true && clientId)
        saveMethod(companyId, *clientId, card, false);
    return charged;
}

Response CardSandbox::chargeSaved(std::int64_t companyId, const Json &body)
{
    const auto methodId = idOf(body, "payment_token_id");
    const auto method
        = methodId ? _records.find(scopeOf(companyId, kMethods), *methodId) : std::nullopt;
    if (!method)
        throw refusal("payment_token_id", "The saved payment method does not exist.");
    // A body without client_id skips this check; one that names a client must name the method's
    // owner.
    if (const auto clientId = idOf(body, "client_id");
        clientId && idOf(*method, "client_id") != clientId)
        throw refusal("payment_token_id", "The saved payment method is another client's.");
    // The method holds no card number, so its stored flag decides the outcome: a saved card that
    // declines does so on each charge.
    const TestCard card { .lastFour = textOf(*method, "last_four"),
        .brand = textOf(*method, "card_brand"),
        .expiryMonth = int(amountOf(*method, "expiry_month")),
        .expiryYear = int(amountOf(*method, "expiry_year")),
        .declines = method->value("declines", false) == true };
    return chargeCard(companyId, body, card, methodId);
}

// The order matters here: the refusals and the decline come before the first insert, so they leave
// no charge or payment behind. methodId is set only for a saved method and is then noted on the
// charge.
Response CardSandbox::chargeCard(std::int64_t companyId, const Json &body, const TestCard &card,
    std::optional<std::int64_t> methodId)
{
    if (quickBooksPaymentsSwitchedOff(_db, companyId))
        throw refusal("card_token", "QuickBooks Payments is switched off for this company.");
    const auto amount = numberOf(body, "amount");
    // The rounded amount is tested, so a sum below half a cent, such as 0.004, counts as zero.
    if (!amount || roundedToCents(*amount) <= 0)
        throw refusal("amount", "The amount must be greater than zero.");
    // A charge settles an invoice only in the currency the invoice is written in.
    if (const auto invoiceId = idOf(body, "invoice_id")) {
        const auto invoice = _records.find(scopeOf(companyId, "invoices"), *invoiceId);
        // Together with the dollar check below, this leaves only invoices in US dollars payable:
        // for an invoice in EUR, a charge in USD stops here and a charge in EUR stops there.
        if (invoice && textOf(body, "currency") != currencyOf(*invoice))
            throw refusal("currency",
                "The charge must be in the invoice's currency, " + currencyOf(*invoice) + ".");
    }
    if (textOf(body, "currency") != "USD")
        throw refusal("currency", "The sandbox charges in US dollars only.");
    // The card carries the company's card fee on top of what it pays: the card is charged the
    // amount and the fee, the payment is the amount, and the fee is kept apart beside it.
    // The invoice it pays, or what the charge names, says whom the fee is asked of.
    const auto paid = idOf(body, "invoice_id")
        ? _records.find(scopeOf(companyId, "invoices"), *idOf(body, "invoice_id"))
        : std::nullopt;
    const std::optional<Json> fee
        = cardFeeOn(_db, _records, companyId, paid ? *paid : body, *amount);
    const double charged = fee ? amountOf(*fee, "card_total") : roundedToCents(*amount);
    // For an amount of 100 with a fee of 3, the record holds amount 100, card_fee 3 and charged
    // 103. refund later splits the money by the first two.
    Json charge { { "amount", roundedToCents(*amount) }, { "refunded", 0.0 },
        { "last_four", card.lastFour }, { "card_brand", card.brand },
        { "card_fee", fee ? Json(amountOf(*fee, "amount")) : Json() }, { "charged", charged } };
    if (methodId)
        charge["payment_method_id"] = *methodId;
    // Nothing is stored yet, so the transaction carries a fixed id, which chargeNumberOf does not
    // take for a charge.
    if (card.declines) {
        Json declined = transactionOf("sbx_declined", "charge", "declined", charged, charge);
        declined["decline_message"] = kDeclineMessage;
        declined["decline_code"] = "card_declined";
        return Response { .status = 402,
            .body = Json { { "success", false }, { "message", kDeclineMessage },
                { "data", Json { { "transaction", declined } } } },
            .raw = {},
            .rawType = {} };
    }
    // Stored before the payment because the record's id makes the charge id, which the payment
    // keeps as its transaction_id.
    const Json stored = _records.insert(scopeOf(companyId, kCharges), charge);
    const std::string chargeId = kChargePrefix + textOf(stored, "id");
    Json payment { { "amount", roundedToCents(*amount) }, { "payment_method", "card" },
        { "payment_date", todayText() }, { "status", "completed" }, { "gateway", "quickbooks" },
        { "transaction_id", chargeId },
        { "gateway_response",
            { { "charge_id", chargeId }, { "status", "CAPTURED" }, { "card_brand", card.brand },
                { "last_four", card.lastFour } } },
        { "source", "manual" } };
    if (fee)
        payment["card_fee"] = *fee;
    // Null fields are left out, so the payment holds a link only where the body gave a value.
    for (const char *key : { "invoice_id", "client_id", "project_id", "description" }) {
        if (body.contains(key) && !body[key].is_null())
            payment[key] = body[key];
    }
    Json recorded;
    try {
        recorded = _payments.create(companyId, payment).body.value("data", Json::object());
    } catch (...) {
        // Nothing was paid for a payment the invoice does not take: the charge is undone.
        _records.remove(scopeOf(companyId, kCharges), *idOf(stored, "id"));
        throw;
    }
    // The payment's id is known only now. refund needs it later to ask the payment whether it
    // would take the refund.
    Json links { { "payment_id", recorded.value("id", Json()) } };
    if (payment.contains("invoice_id"))
        links["invoice_id"] = payment["invoice_id"];
    const Json kept = *_records.update(scopeOf(companyId, kCharges), *idOf(stored, "id"), links);
    // Comes after the payment is recorded and linked, so a payment that was not taken mails
    // nothing.
    mailCardReceipt(_db, _records, _outbox, companyId, recorded, kept);
    return Response::ok(
        Json { { "transaction", transactionOf(chargeId, "charge", "captured", charged, kept) },
            { "payment", recorded } });
}

Response CardSandbox::refund(std::int64_t companyId, const QString &chargeId, const Json &body)
{
    const auto number = chargeNumberOf(chargeId);
    const auto charge
        = number ? _records.find(scopeOf(companyId, kCharges), *number) : std::nullopt;
    if (!charge)
        throw ApiError::notFound();
    // The card was charged the payment and the card fee on top: the fee goes back with the money
    // refunded, as far as it was the fee on it, and a refund may take what is left of the fee too.
    const auto amount = numberOf(body, "amount");
    const double paid = amountOf(*charge, "amount");
    const double fee = amountOf(*charge, "card_fee");
    // What can still go back is counted in two parts. For a payment of 100 with a fee of 3 and no
    // refund yet they are 100 and 3, so up to 103 may be asked.
    const double left = roundedToCents(paid - amountOf(*charge, "refunded"));
    const double feeLeft = roundedToCents(fee - amountOf(*charge, "fee_refunded"));
    if (!amount || roundedToCents(*amount) <= 0 || roundedToCents(*amount) > left + feeLeft)
        throw refusal(
            "amount", "The refund must be above zero and at most what is left of the charge.");
    const double asked = roundedToCents(*amount);
    // The payment's part is used up first, then its share of the fee goes on top. Asking 50 of 100
    // with a fee of 3 keeps 50 and 1.50 of the fee, so the card gets 51.50 back. Asking 101 takes
    // the whole 100, keeps nothing and returns the full fee: 103.
    const double ofThePayment = std::min(asked, left);
    const double kept = roundedToCents(left - ofThePayment);
    // The fee to keep follows from what stays paid, not from the size of this refund, so rounding
    // in earlier part refunds does not add up and a full refund clears the fee. The test of paid
    // avoids a division by zero.
    const double feeKept = kept > 0 && paid > 0 ? roundedToCents(fee * kept / paid) : 0.0;
    const double ofTheFee = std::clamp(
        std::max(roundedToCents(asked - ofThePayment), roundedToCents(feeLeft - feeKept)), 0.0,
        feeLeft);
    // The payment records the refund once the money went back; what it would refuse then is
    // refused before the processor moves anything.
    if (const auto paymentId = idOf(*charge, "payment_id"); paymentId && ofThePayment > 0) {
        if (const auto payment = _records.find(scopeOf(companyId, "payments"), *paymentId))
            Payments::checkRefund(*payment, ofThePayment);
    }
    const double back = roundedToCents(ofThePayment + ofTheFee);
    // The two parts are counted apart because syncGatewayStatus compares refunded with what the
    // payment shows; a fee added in would look like a missing refund.
    const Json charged = *_records.update(scopeOf(companyId, kCharges), *number,
        Json { { "refunded", roundedToCents(amountOf(*charge, "refunded") + ofThePayment) },
            { "fee_refunded", roundedToCents(amountOf(*charge, "fee_refunded") + ofTheFee) } });
    const Json refunded = _records.insert(scopeOf(companyId, kRefunds),
        Json { { "charge", chargeId.toStdString() }, { "amount", back },
            { "fee_refunded", ofTheFee } });
    Json transaction
        = transactionOf("sbx_rf_" + textOf(refunded, "id"), "refund", "refunded", back, charged);
    transaction["fee_refunded"] = ofTheFee;
    return Response::ok(Json { { "transaction", std::move(transaction) } });
}

Response CardSandbox::methods(std::int64_t companyId, std::int64_t clientId)
{
    // Comes before the client is looked up, so with the sandbox off even an unknown client gets an
    // empty list.
    if (!_enabled)
        return Response::ok(Json::array());
    requireRecord(_records, scopeOf(companyId, "clients"), clientId);
    Json answer = Json::array();
    for (const Json &method :
        recordsWhere(_records, scopeOf(companyId, kMethods), "client_id", std::to_string(clientId)))
        answer.push_back(methodAnswer(method));
    return Response::ok(answer);
}

Json CardSandbox::saveMethod(
    std::int64_t companyId, std::int64_t clientId, const TestCard &card, bool setAsDefault)
{
    // Must be asked before the insert, after which the client has at least one method.
    const bool first = recordsWhere(
        _records, scopeOf(companyId, kMethods), "client_id", std::to_string(clientId))
                           .empty();
    const Json method = _records.insert(scopeOf(companyId, kMethods),
        Json { { "client_id", std::to_string(clientId) }, { "token_type", "card" },
            { "last_four", card.lastFour }, { "card_brand", card.brand },
            { "expiry_month", card.expiryMonth }, { "expiry_year", card.expiryYear },
            { "gateway", "quickbooks" }, { "is_default", false }, { "is_verified", true },
            { "declines", card.declines } });
    const std::int64_t id = *idOf(method, "id");
    // The method goes in as not default and is switched here, so that the earlier default loses
    // its flag in the same pass.
    if (setAsDefault || first)
        makeOnlyDefault(companyId, clientId, id);
    // Read again because the flag may have changed since the insert.
    return methodAnswer(*_records.find(scopeOf(companyId, kMethods), id));
}

Response CardSandbox::saveCard(std::int64_t companyId, const Json &body)
{
    const auto clientId = idOf(body, "client_id");
    // Checked before the token is taken, so a wrong client_id leaves the token usable for another
    // try.
    if (!clientId || !_records.find(scopeOf(companyId, "clients"), *clientId))
        throw refusal("client_id", "The client does not exist.");
    const TestCard card = takeToken(companyId, body);
    return Response::ok(
        saveMethod(companyId, *clientId, card, body.value("set_as_default", false) == true), 201);
}

void CardSandbox::refuseCardDirect()
{
    // Card numbers are never taken here: a card is saved from a token or a gateway's own form.
    throw ApiError(422, "card_direct_refused",
        "Card details are not accepted here; save the card through the payment gateway's form.");
}

// Writes the flag on each of the client's methods, true for one and false for the rest. methodId
// must belong to this client, or the client would end up with no default at all.
void CardSandbox::makeOnlyDefault(
    std::int64_t companyId, std::int64_t clientId, std::int64_t methodId)
{
    const RecordScope scope = scopeOf(companyId, kMethods);
    for (const Json &method : recordsWhere(_records, scope, "client_id", std::to_string(clientId)))
        _records.update(
            scope, *idOf(method, "id"), Json { { "is_default", *idOf(method, "id") == methodId } });
}

Response CardSandbox::setDefault(std::int64_t companyId, std::int64_t methodId)
{
    const Json method = requireRecord(_records, scopeOf(companyId, kMethods), methodId);
    // The client is taken from the method itself, so the two always belong together.
    makeOnlyDefault(companyId, *idOf(method, "client_id"), methodId);
    return Response::ok(methodAnswer(*_records.find(scopeOf(companyId, kMethods), methodId)));
}

Response CardSandbox::removeMethod(std::int64_t companyId, std::int64_t methodId)
{
    requireRecord(_records, scopeOf(companyId, kMethods), methodId);
    _records.remove(scopeOf(companyId, kMethods), methodId);
    return Response::message(u"Payment method removed"_s);
}

Response CardSandbox::syncGatewayStatus(std::int64_t companyId, std::int64_t paymentId)
{
    const Json payment = requireRecord(_records, scopeOf(companyId, "payments"), paymentId);
    const auto number = chargeNumberOf(QString::fromStdString(textOf(payment, "transaction_id")));
    const auto charge
        = number ? _records.find(scopeOf(companyId, kCharges), *number) : std::nullopt;
    if (!charge)
        throw refusal("payment", "This payment was not charged through the card gateway.");
    // Compares the payment's part only, without the fee. With 50 refunded on the charge and 20
    // shown on the payment, 30 is applied.
    const double missing
        = roundedToCents(amountOf(*charge, "refunded") - amountOf(payment, "refunded_amount"));
    // Below zero the payment shows more refunded than the processor does, and there is nothing to
    // carry over.
    if (missing <= 0)
        return Response::ok(Json { { "payment", payment }, { "refund_detected", false } });
    const Response applied = _payments.refund(companyId, paymentId, Json { { "amount", missing } });
    return Response::ok(
        Json { { "payment", applied.body.at("data").at("payment") }, { "refund_detected", true } });
}

} // namespace backend
