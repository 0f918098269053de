/*
 * Refuses request bodies that carry card data, by the name of a field or by a value that reads as
 * a card number. A JSON body is walked recursively; a form is checked part by part, its names
 * first turned into the same dotted paths. Findings are gathered over the whole body and thrown as
 * one validation error, so the sender sees every refused field at once.
 */
#include "backend/payments/card_data.h"

#include "backend/server/json_text.h"
#include "backend/server/multipart.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Fixed text, so the answer never repeats the refused value.
const char *const kRefused = "Card details are not accepted here; enter the card through the "
                             "payment gateway's form.";

// Read without case, `_` or `-`, so that `securityCode` and `CVV` are the same names.
bool namesCardData(std::string_view key)
{
    std::string folded;
    for (const char c : key) {
        if (c != '_' && c != '-')
            folded.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    // Whole names only: `Card-Number` folds to `cardnumber` and matches, `card_number_hint` does
    // not.
    return folded == "cvc" || folded == "cvv" || folded == "cvv2" || folded == "securitycode"
        || folded == "cardnumber";
}

// Luhn checksum, from the right with every second digit doubled: for "59", 9 stays and 5 becomes
// 10, then 1, so the sum 10 passes. Expects digits only.
bool passesLuhn(std::string_view digits)
{
    int sum = 0;
    bool doubled = false;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        int value = *digit - '0';
        if (doubled && (value *= 2) > 9)
            value -= 9;
        sum += value;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

// Digits as a card is written: separated, if at all, by spaces or dashes between them.
bool writtenAsCardNumber(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))
        || !std::isdigit(static_cast<unsigned char>(text.back())))
        return false;
    std::string digits;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits.push_back(c);
        else if (c != ' ' && c != '-')
            return false;
    }
    // Both tests must hold, so a long number with a failing checksum is let through.
    return digits.size() >= 13 && digits.size() <= 19 && passesLuhn(digits);
}

bool holdsCardNumber(const Json &value)
{
    if (value.is_string())
        return writtenAsCardNumber(value.get<std::string>());
    // A negative number starts with `-` when dumped and so never counts as a card.
    if (value.is_number_integer())
        return writtenAsCardNumber(value.dump());
    if (value.is_number_float()) {
        // A number sent with a fraction of zero is the same card.
        const double number = value.get<double>();
        // 1e19 is the first number of 20 digits, so what passes has at most 19 and fits the buffer
        // below.
        if (!std::isfinite(number) || number < 0 || number >= 1e19 || number != std::floor(number))
            return false;
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.0f", number);
        return writtenAsCardNumber(digits);
    }
    return false;
}

void collect(const Json &value, const std::string &path, FieldErrors &errors)
{
    if (value.is_object()) {
        for (const auto &[key, member] : value.items()) {
            const std::string at = path.empty() ? key : path + '.' + key;
            // The name alone is enough, even with a null or empty value, and nothing beneath it is
            // visited. A `cvc` in the first entry of `cards` is reported as `cards.0.cvc`.
            if (namesCardData(key))
                errors.emplace_back(at, kRefused);
            else
                collect(member, at, errors);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            collect(value[i], path + '.' + std::to_string(i), errors);
    } else if (holdsCardNumber(value)) {
        errors.emplace_back(path, kRefused);
    }
}

// A form field's name as a key path: `card[number]` is `card.number`, `items[]` is `items`.
std::string formPath(QString name)
{
    // `[]` must go first: `items[][cvc]` becomes `items.cvc`, where replacing `][` first would
    // leave an empty step in the path. `cards[0][number]` becomes `cards.0.number`.
    name.replace(u"[]"_s, QString()).replace(u"]["_s, u"."_s).replace(u'[', u'.');
    name.remove(u']');
    return name.toStdString();
}

} // namespace

void refuseCardData(const Request &request)
{
    // Reads and deletions store no body.
    if (request.method == "GET" || request.method == "DELETE")
        return;
    FieldErrors errors;
    if (request.form) {
        for (const FormPart &part : *request.form) {
            // Uploaded files are not searched.
            if (part.fileName)
                continue;
            const std::string path = formPath(part.name);
            // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is
            // tested.
            if (namesCardData(path.substr(path.rfind('.') + 1)))
                errors.emplace_back(path, kRefused);
            else
                collect(Json(part.data.toStdString()), path, errors);
        }
    } else {
        collect(parseObjectBody(request.body), {}, errors);
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace backend
