/*
 * Checks JSON request bodies against declared shapes and publishes the same shapes as JSON Schema.
 * Static builders make a `FieldShape` for one value, and modifiers such as `orNull` return a
 * changed copy; a `BodyShape` gathers named fields, or one shape for all members of a map.
 * `BodyShape::check` parses the body and runs `checkObject`, which calls `FieldShape::check` for
 * each member and is called back by it for nested objects. Errors collect under dotted paths and
 * are thrown together at the end. The two `schema` methods walk the same tree, so a changed limit
 * has to be changed in both walks.
 */
#include "backend/server/body_shape.h"

#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A stored document is kept as given, up to this many bytes of JSON text.
constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;

// The value as a finite number: a JSON number, or decimal text as a form sends it.
std::optional<double> numberIn(const Json &value)
{
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        // The pattern takes up to 15 digits, then perhaps a point and up to 10 more, with blanks
        // around: " 12.50 " gives 12.5, while "1e3", "+5" and ".5" are refused.
        static const QRegularExpression decimal(u"^\\s*-?\\d{1,15}(\\.\\d{1,10})?\\s*$"_s);
        const QString text = QString::fromStdString(value.get<std::string>());
        if (!decimal.match(text).hasMatch())
            return std::nullopt;
        number = text.trimmed().toDouble();
    } else {
        return std::nullopt;
    }
    // NaN has to be stopped here, since it compares false with both bounds and would pass the
    // range check in `FieldShape::check`.
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

// Used by the check and by the schema, which keeps the two in step.
constexpr const char *kColourPattern = "^#[0-9A-Fa-f]{6}$";

const QRegularExpression &colourText()
{
    // Compiled once, on the first call, and reused by later checks.
    static const QRegularExpression pattern(QString::fromLatin1(kColourPattern));
    return pattern;
}

// With no end anchor it describes only the date part, so that a time may follow; `isMoment` is the
// stricter test.
constexpr const char *kMomentPattern = "^[0-9]{4}-[0-9]{2}-[0-9]{2}";

bool isMoment(const QString &text)
{
    // Ten characters are read as a bare date and any other length as date and time. The parser
    // also refuses days that do not exist, such as 2024-02-30, which the pattern lets through.
    if (text.size() == 10)
        return QDate::fromString(text, Qt::ISODate).isValid();
    return QDateTime::fromString(text, Qt::ISODateWithMs).isValid();
}

constexpr const char *kDayPattern = "^[0-9]{4}-[0-9]{2}-[0-9]{2}$";

bool isDay(const QString &text)
{
    // The length is tested as well because Qt's ISO date parser tolerates text after the tenth
    // character.
    return text.size() == 10 && QDate::fromString(text, Qt::ISODate).isValid();
}

constexpr const char *kDatedPattern = "^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])";

bool isDated(const QString &text)
{
    // Only the first ten characters are read as a date; the rest is bounded by the shape's maximum
    // length alone.
    return text.size() >= 10 && QDate::fromString(text.left(10), Qt::ISODate).isValid();
}

// Hours need two digits and end at 23: "09:30" matches, "9:30" and "24:00" do not.
constexpr const char *kTimeOfDayPattern = "^([01][0-9]|2[0-3]):[0-5][0-9]$";

const QRegularExpression &timeOfDayText()
{
    static const QRegularExpression pattern(QString::fromLatin1(kTimeOfDayPattern));
    return pattern;
}

std::string boundText(double bound)
{
    // Fifteen significant digits hide the last step of a double, so the bound that
    // `coordinate(90)` sets just above 90 still reads "90" in a message.
    return QString::number(bound, 'g', 15).toStdString();
}

} // namespace

FieldShape FieldShape::text(std::size_t maxLength)
{
    // The length is a number of Unicode characters, as `check` counts them.
    FieldShape shape(Kind::Text);
    shape._maxLength = maxLength;
    return shape;
}

FieldShape FieldShape::filledText(std::size_t maxLength)
{
    FieldShape shape = text(maxLength);
    shape._filled = true;
    return shape;
}

FieldShape FieldShape::alphanumeric(std::size_t maxLength)
{
    FieldShape shape = text(maxLength);
    shape._alphanumeric = true;
    return shape;
}

FieldShape FieldShape::letterCode(std::size_t length)
{
    // `check` looks at `_letters` before any other text limit and asks for exactly that many; the
    // maximum length set here serves the schema.
    FieldShape shape = text(length);
    shape._letters = length;
    return shape;
}

FieldShape FieldShape::matching(std::size_t maxLength, std::string pattern, std::string what)
{
    FieldShape shape = text(maxLength);
    // The expression is compiled before `pattern` is moved away in the next step. Copies of the
    // shape share the compiled object. It is searched for anywhere in the text, so a pattern must
    // carry its own `^` and `$`.
    shape._matcher = std::make_shared<const QRegularExpression>(QString::fromStdString(pattern));
    shape._pattern = std::move(pattern);
    shape._patternWhat = std::move(what);
    return shape;
}

FieldShape FieldShape::currency()
{
    return matching(3, "^[A-Z]{3}$", "a currency code of three capital letters");
}

FieldShape FieldShape::webAddress(std::size_t maxLength)
{
    // The whole expression is optional, so an empty text passes. The host is a name or a bracketed
    // IPv6 address, and what follows it may hold only printable ASCII without blanks.
    return matching(maxLength,
        "^(https?://([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:.]+\\])(:[0-9]{1,5})?([/?#][!-~]*)?)?$",
        "an http or https address");
}

FieldShape FieldShape::productCode(std::size_t maxLength)
{
    // Leading blanks are allowed, but the first other character must be a letter or digit, which
    // refuses an empty or blank text.
    return matching(maxLength, "^ *[A-Za-z0-9][A-Za-z0-9 ._/#()+-]*$",
        "a code of letters and digits (with blanks and ._/#()+-)");
}

FieldShape FieldShape::email(std::size_t maxLength)
{
    // Asks for exactly one `@` and for a dot after it with text on both sides; blanks and angle
    // brackets are refused throughout.
    return matching(maxLength, "^[^@\\s<>]+@[^@\\s<>]+\\.[^@\\s<>]+$", "an e-mail address");
}

FieldShape FieldShape::emailOrNone(std::size_t maxLength)
{
    return matching(
        maxLength, "^([^@\\s<>]+@[^@\\s<>]+\\.[^@\\s<>]+)?$", "an e-mail address or empty");
}

FieldShape FieldShape::phone(std::size_t maxLength)
{
    // Only digits are counted and anything may stand between them: "12-34-567" has seven and
    // passes, "12-34-56" has six and does not.
    return matching(maxLength, "^\\D*(\\d\\D*){7,16}$", "a phone number of 7 to 16 digits");
}

FieldShape FieldShape::colour()
{
    // `#RRGGBB` is seven characters long, so anything longer is refused for its length before the
    // pattern is tried.
    FieldShape shape = text(7);
    shape._colour = true;
    return shape;
}

FieldShape FieldShape::moment()
{
    FieldShape shape = text(40);
    shape._moment = true;
    return shape;
}

FieldShape FieldShape::day()
{
    FieldShape shape = text(10);
    shape._day = true;
    return shape;
}

FieldShape FieldShape::dated(std::size_t maxLength)
{
    FieldShape shape = text(maxLength);
    shape._dated = true;
    return shape;
}

FieldShape FieldShape::timeOfDay()
{
    FieldShape shape = text(5);
    shape._timeOfDay = true;
    return shape;
}

FieldShape FieldShape::integer(std::int64_t min, std::int64_t max)
{
    FieldShape shape(Kind::Integer);
    shape._minInteger = min;
    shape._maxInteger = max;
    return shape;
}

FieldShape FieldShape::number(double min, double max)
{
    FieldShape shape(Kind::Number);
    shape._minNumber = min;
    shape._maxNumber = max;
    return shape;
}

FieldShape FieldShape::belowTheBound(double min)
{
    // The range is half open: `min` itself is allowed, `kMaxAmount` is not. `check` and `schema`
    // both read `_maxExclusive` for this.
    FieldShape shape = number(min, kMaxAmount);
    shape._maxExclusive = true;
    return shape;
}

FieldShape FieldShape::money()
{
    return belowTheBound(0);
}

FieldShape FieldShape::signedMoney()
{
    return belowTheBound(-kMaxAmount);
}

FieldShape FieldShape::quantity()
{
    return belowTheBound(0);
}

FieldShape FieldShape::percent()
{
    return number(0, 100);
}

FieldShape FieldShape::coordinate(double limit)
{
    // The upper bound is the next double above `limit`, and it is inclusive, so `limit` itself
    // always passes. `limit` must be positive, or `2 * limit` would not lie above it and the step
    // would not go upwards.
    return number(-limit, std::nextafter(limit, 2 * limit));
}

FieldShape FieldShape::boolean()
{
    return FieldShape(Kind::Boolean);
}

FieldShape FieldShape::choice(std::initializer_list<const char *> words)
{
    FieldShape shape(Kind::Choice);
    for (const char *word : words)
        shape._words.emplace_back(word);
    return shape;
}

FieldShape FieldShape::choice(std::vector<std::string> words)
{
    FieldShape shape(Kind::Choice);
    shape._words = std::move(words);
    return shape;
}

FieldShape FieldShape::reference()
{
    return FieldShape(Kind::Reference);
}

FieldShape FieldShape::object(BodyShape members)
{
    FieldShape shape(Kind::Object);
    // Held as a shared pointer to const: the copies made by the modifiers share one nested shape,
    // and none can change it for the others.
    shape._members = std::make_shared<const BodyShape>(std::move(members));
    return shape;
}

FieldShape FieldShape::arrayOf(FieldShape item, std::size_t maxItems)
{
    FieldShape shape(Kind::Array);
    shape._item = std::make_shared<const FieldShape>(std::move(item));
    // For a list `_maxLength` counts items, not characters; `atLeast` sets `_minLength` in the
    // same double sense.
    shape._maxLength = maxItems;
    return shape;
}

FieldShape FieldShape::document()
{
    return FieldShape(Kind::Document);
}

FieldShape FieldShape::orNull() const
{
    // Modifiers work on a copy, so a shape kept in a variable can be varied for one field without
    // touching its other uses.
    FieldShape shape = *this;
    shape._nullable = true;
    return shape;
}

FieldShape FieldShape::filled() const
{
    FieldShape shape = *this;
    shape._filled = true;
    return shape;
}

FieldShape FieldShape::atLeast(std::size_t length) const
{
    FieldShape shape = *this;
    shape._minLength = length;
    return shape;
}

FieldShape FieldShape::naming(std::string what) const
{
    // The text goes into the schema as `x-names`, in place of the general wording a reference
    // gets; `check` does not read it.
    FieldShape shape = *this;
    shape._names = std::move(what);
    return shape;
}

FieldShape FieldShape::ruledBy(std::string rule) const
{
    // The rule is only published, as `x-rule`. `check` does not enforce it, so the code that
    // handles the request has to.
    FieldShape shape = *this;
    shape._rule = std::move(rule);
    return shape;
}

FieldShape FieldShape::needing(std::string rights) const
{
    // Published as `x-right` alone; `check` knows nothing of the caller's rights.
    FieldShape shape = *this;
    shape._needs = std::move(rights);
    return shape;
}

void FieldShape::check(const Json &value, const std::string &where, FieldErrors &errors) const
{
    const auto refuse = [&](const std::string &what) {
        errors.emplace_back(where, "The " + where + " field must be " + what + ".");
    };
    // Null is settled before the kind is looked at, so every kind treats it alike and the cases
    // below never meet it.
    if (value.is_null()) {
        if (!_nullable)
            errors.emplace_back(where, "The " + where + " field may not be null.");
        return;
    }
    switch (_kind) {
    case Kind::Text: {
        if (!value.is_string()) {
            refuse("text");
            return;
        }
        const QString text = QString::fromStdString(value.get<std::string>());
        // The limits form one chain, so a text gets at most one error. The length comes before the
        // patterns, which therefore run only on text of bounded size.
        if (_letters > 0) {
            const bool letters = std::all_of(text.begin(), text.end(),
                [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
            // `size()` counts UTF-16 units, which equals the number of letters here because all of
            // them are known to be ASCII.
            if (!letters || text.size() != qsizetype(_letters))
                refuse(std::to_string(_letters) + " letters");
        } else if (text.toUcs4().size() > qsizetype(_maxLength)) {
            // `toUcs4` counts whole characters: an emoji that takes two UTF-16 units counts once,
            // as `maxLength` counts it in JSON Schema.
            refuse("at most " + std::to_string(_maxLength) + " characters");
        } else if (text.toUcs4().size() < qsizetype(_minLength)) {
            refuse("at least " + std::to_string(_minLength) + " characters");
        } else if (_filled && text.trimmed().isEmpty()) {
            // Blanks count towards the minimum length but not here, so a text of three blanks
            // fails this test.
            refuse("filled in");
        } else if (_alphanumeric && !std::all_of(text.begin(), text.end(), [](QChar c) {
                       // `isLetterOrNumber` accepts letters of every script, hence the ASCII
                       // bound. An empty text passes, as it does under the published pattern.
                       return c.unicode() < 128 && c.isLetterOrNumber();
                   })) {
            refuse("letters and digits only");
        } else if (_colour && !colourText().match(text).hasMatch()) {
            refuse("a colour written as #RRGGBB");
        } else if (_moment && !isMoment(text)) {
            refuse("a date or a moment in ISO 8601");
        } else if (_day && !isDay(text)) {
            refuse("a date written as YYYY-MM-DD");
        } else if (_dated && !isDated(text)) {
            refuse("a date written as YYYY-MM-DD, a time perhaps after it");
        } else if (_timeOfDay && !timeOfDayText().match(text).hasMatch()) {
            refuse("a time of day written as HH:MM");
        } else if (!_pattern.empty() && !_matcher->match(text).hasMatch()) {
            // Only shapes built by `matching` have a `_matcher`; the test for an empty `_pattern`
            // keeps the others from dereferencing a null pointer.
            refuse(_patternWhat);
        }
        return;
    }
    case Kind::Integer: {
        // Unsigned first: a count above the signed range would wrap when read as signed.
        bool inRange = false;
        if (value.is_number_unsigned()) {
            const std::uint64_t whole = value.get<std::uint64_t>();
            // A negative maximum must be ruled out first, since it would turn into a huge unsigned
            // number. Once `whole` is known not to exceed the maximum, it fits the signed type for
            // the comparison with the minimum.
            inRange = _maxInteger >= 0 && whole <= std::uint64_t(_maxInteger)
                && std::int64_t(whole) >= _minInteger;
        } else if (value.is_number_integer()) {
            const std::int64_t whole = value.get<std::int64_t>();
            inRange = whole >= _minInteger && whole <= _maxInteger;
        }
        // True for signed and unsigned integers alike. A value written 3.0 is a floating-point
        // number and is refused, as is the text "3", which a number field would take.
        if (!value.is_number_integer())
            refuse("a whole number");
        else if (!inRange)
            refuse("a whole number from " + std::to_string(_minInteger) + " to "
                + std::to_string(_maxInteger));
        return;
    }
    case Kind::Number: {
        // With `_maxExclusive` the bound itself is refused and the message says "up to"; without
        // it, as for a percentage, 100 passes and the message says "to 100".
        const std::optional<double> number = numberIn(value);
        if (!number)
            refuse("a number");
        else if (*number < _minNumber || *number > _maxNumber
            || (_maxExclusive && *number == _maxNumber))
            refuse("a number from " + boundText(_minNumber) + (_maxExclusive ? " up to " : " to ")
                + boundText(_maxNumber));
        return;
    }
    case Kind::Boolean:
        if (!value.is_boolean())
            refuse("true or false");
        return;
    case Kind::Choice: {
        std::string words;
        for (const std::string &word : _words)
            words += (words.empty() ? "" : ", ") + word;
        // The type is tested first because `get<std::string>` throws on a value that is not a
        // string.
        if (!value.is_string()
            || std::find(_words.begin(), _words.end(), value.get<std::string>()) == _words.end())
            refuse("one of " + words);
        return;
    }
    case Kind::Reference:
        // The application sends an empty text for "none" where null is taken.
        if (_nullable && value.is_string() && value.get<std::string>().empty())
            return;
        if (!parseId(fromStd(idText(value))))
            refuse("the id of a record");
        return;
    case Kind::Object:
        // The dot added to the path makes an inner error read `address.city`.
        if (!value.is_object())
            refuse("an object");
        else
            _members->checkObject(value, where + ".", errors);
        return;
    case Kind::Array:
        if (!value.is_array()) {
            refuse("a list");
            return;
        }
        // A list that is too long is refused as a whole, without checking its items, which bounds
        // the work and the number of errors.
        if (value.size() > _maxLength) {
            refuse("a list of at most " + std::to_string(_maxLength) + " items");
            return;
        }
        if (value.size() < _minLength) {
            refuse("a list of at least " + std::to_string(_minLength) + " items");
            return;
        }
        // Items are named by their index from 0, so a fault in the second one is reported under
        // `lines.1`.
        for (std::size_t i = 0; i < value.size(); ++i)
            _item->check(value[i], where + "." + std::to_string(i), errors);
        return;
    case Kind::Document:
        // Members are not looked at. The size is measured on the value written out again, not on
        // the bytes received, and exactly 1048576 bytes still pass.
        if (!value.is_object())
            refuse("an object");
        else if (dumpJson(value).size() > kMaxDocumentBytes)
            refuse("at most " + std::to_string(kMaxDocumentBytes) + " bytes of JSON");
        return;
    }
}

Json FieldShape::schema() const
{
    Json schema;
    switch (_kind) {
    case Kind::Text:
        schema = { { "type", "string" }, { "maxLength", _maxLength } };
        // A schema has room for one `pattern`, so the first limit that applies is published, in
        // the order `check` tries them. A text with both a pattern and `_filled` shows only the
        // pattern, though `check` asks for both.
        if (_letters > 0)
            schema["pattern"] = "^[A-Za-z]{" + std::to_string(_letters) + "}$";
        else if (_alphanumeric)
            schema["pattern"] = "^[A-Za-z0-9]*$";
        else if (_colour)
            schema["pattern"] = kColourPattern;
        else if (_moment)
            schema["pattern"] = kMomentPattern;
        else if (_day)
            schema["pattern"] = kDayPattern;
        else if (_dated)
            schema["pattern"] = kDatedPattern;
        else if (_timeOfDay)
            schema["pattern"] = kTimeOfDayPattern;
        else if (!_pattern.empty())
            schema["pattern"] = _pattern;
        else if (_filled)
            schema["pattern"] = "\\S";
        if (_minLength > 0)
            schema["minLength"] = _minLength;
        break;
    case Kind::Integer:
        schema = { { "type", "integer" }, { "minimum", _minInteger }, { "maximum", _maxInteger } };
        break;
    case Kind::Number:
        // Decimal text is taken too, as forms send it; the schema describes the number.
        schema = { { "type", "number" }, { "minimum", _minNumber },
            { _maxExclusive ? "exclusiveMaximum" : "maximum", _maxNumber } };
        break;
    case Kind::Boolean:
        schema = { { "type", "boolean" } };
        break;
    case Kind::Choice:
        schema = { { "type", "string" }, { "enum", _words } };
        break;
    case Kind::Reference:
        // Eighteen digits without a leading zero stay below the signed 64-bit maximum of about
        // 9.22e18.
        schema = { { "oneOf",
            Json::array({ { { "type", "integer" }, { "minimum", 1 } },
                { { "type", "string" }, { "pattern", "^[1-9][0-9]{0,17}$" } } }) } };
        break;
    case Kind::Object:
        schema = _members->schema();
        break;
    case Kind::Array:
        schema = { { "type", "array" }, { "items", _item->schema() }, { "maxItems", _maxLength } };
        if (_minLength > 0)
            schema["minItems"] = _minLength;
        break;
    case Kind::Document:
        schema = { { "type", "object" } };
        break;
    }
    // The general wording is set first so that a name given through `naming` replaces it.
    if (_kind == Kind::Reference)
        schema["x-names"] = "a record of the company";
    if (!_names.empty())
        schema["x-names"] = _names;
    if (!_rule.empty())
        schema["x-rule"] = _rule;
    if (!_needs.empty())
        schema["x-right"] = _needs;
    if (!_nullable)
        return schema;
    // Mirrors `check`, where a nullable reference also takes an empty text. It joins the inner
    // `oneOf`, before the wrapping at the end.
    if (_kind == Kind::Reference)
        schema["oneOf"].push_back({ { "const", "" } });
    // A plain type becomes a pair such as `["string", "null"]`. An `enum` limits the value
    // whatever its type, so null has to be listed there as well.
    if (schema.contains("type") && schema["type"].is_string()) {
        schema["type"] = Json::array({ schema["type"], "null" });
        if (schema.contains("enum"))
            schema["enum"].push_back(nullptr);
        return schema;
    }
    // Only a reference arrives here, as it has a `oneOf` instead of a `type`; null becomes an
    // alternative around it.
    return Json { { "oneOf", Json::array({ schema, { { "type", "null" } } }) } };
}

BodyField required(std::string name, FieldShape shape)
{
    return { std::move(name), std::move(shape), true };
}

BodyField optional(std::string name, FieldShape shape)
{
    return { std::move(name), std::move(shape), false };
}

BodyShape joined(std::vector<BodyField> fields, std::vector<BodyField> more)
{
    // Names are not compared. A field in both lists is checked by both shapes, while the schema
    // keeps the later one.
    for (BodyField &field : more)
        fields.push_back(std::move(field));
    return BodyShape(std::move(fields));
}

BodyShape::BodyShape(std::initializer_list<BodyField> fields)
    : _kind(Kind::Object)
    , _fields(fields)
{ }

BodyShape::BodyShape(std::vector<BodyField> fields)
    : _kind(Kind::Object)
    , _fields(std::move(fields))
{ }

BodyShape BodyShape::none()
{
    // With no fields, `checkObject` refuses every member, so only an empty object passes.
    return BodyShape(Kind::None);
}

BodyShape BodyShape::form()
{
    return BodyShape(Kind::Form);
}

BodyShape BodyShape::mapOf(FieldShape member, std::size_t maxMembers)
{
    BodyShape shape(Kind::Map);
    shape._member = std::make_shared<const FieldShape>(std::move(member));
    shape._maxMembers = maxMembers;
    return shape;
}

BodyShape BodyShape::orForm() const
{
    // The copy lets form requests through `check` unread, while JSON bodies are still checked.
    BodyShape shape = *this;
    shape._formToo = true;
    return shape;
}

BodyShape BodyShape::requiring(std::initializer_list<const char *> names) const
{
    // Turns optional fields into required ones on a copy, so a change's shape can serve a creation
    // too. Names that no field bears have no effect.
    BodyShape shape = *this;
    for (BodyField &field : shape._fields) {
        if (std::none_of(names.begin(), names.end(),
                [&field](const char *name) { return field.name == name; }))
            continue;
        field.required = true;
        // Required text must also be filled in, or "" would satisfy the requirement; other kinds
        // keep their shape.
        if (field.shape.kind() == FieldShape::Kind::Text)
            field.shape = field.shape.filled();
    }
    return shape;
}

void BodyShape::check(const Request &request) const
{
    // Neither kind has members to compare, so the request goes on with its body unexamined.
    if (_kind == Kind::Undeclared || _kind == Kind::Form)
        return;
    if (request.form) {
        if (_formToo)
            return;
        throw ApiError(415, "unsupported_media_type", "This path takes a JSON body.");
    }
    // An empty body lacks its required members, named as such; one of a write that requires
    // none lacks the object itself.
    const bool someRequired = std::any_of(
        _fields.begin(), _fields.end(), [](const BodyField &f) { return f.required; });
    // A map has no fields, so `someRequired` is false for it and the method alone decides.
    if (!someRequired && refusesEmpty(request.method))
        checkFields(parseRequiredBody(request.body));
    else
        checkFields(parseObjectBody(request.body));
}

bool BodyShape::refusesEmpty(const QByteArray &method) const
{
    // A change names what it changes as an object, `{}` for nothing; an action's or a removal's
    // members are its options, left out as a whole where none is required.
    if (_kind != Kind::Object && _kind != Kind::Map)
        return false;
    // With every field optional, a PATCH refuses an empty body and a POST takes it; one required
    // field makes both refuse. The API description reads the same answer for `required`.
    return method == "PUT" || method == "PATCH"
        || std::any_of(
            _fields.begin(), _fields.end(), [](const BodyField &f) { return f.required; });
}

void BodyShape::checkFields(const Json &object) const
{
    // Errors are gathered over the whole body before anything is thrown, so the sender learns of
    // all of them at once.
    FieldErrors errors;
    checkObject(object, std::string(), errors);
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

void BodyShape::checkObject(
    const Json &object, const std::string &prefix, FieldErrors &errors) const
{
    // `prefix` is empty at the top and ends in a dot below it. `object` must be a JSON object,
    // which `FieldShape::check` makes sure of before it descends.
    if (_kind == Kind::Map) {
        std::size_t count = 0;
        for (const auto &member : object.items()) {
            const std::string where = prefix + member.key();
            // Checking stops at the first member too many: with a maximum of 2, the third gives
            // one error and the rest are not visited.
            if (++count > _maxMembers) {
                errors.emplace_back(where,
                    "The " + where + " field is past the " + std::to_string(_maxMembers)
                        + " members taken here.");
                return;
            }
            // The name is counted in whole characters, as `propertyNames` states in the schema.
            // Where it is too long, the value is not checked.
            if (QString::fromStdString(member.key()).toUcs4().size() > qsizetype(kMaxKeyLength))
                errors.emplace_back(where,
                    "The " + where + " field's name must be at most "
                        + std::to_string(kMaxKeyLength) + " characters.");
            else
                _member->check(member.value(), where, errors);
        }
        return;
    }
    for (const BodyField &field : _fields) {
        const auto found = object.find(field.name);
        // A member sent as null counts as present, so its shape decides on it and not the
        // `required` flag.
        if (found != object.end())
            field.shape.check(*found, prefix + field.name, errors);
        else if (field.required)
            errors.emplace_back(
                prefix + field.name, "The " + prefix + field.name + " field is required.");
    }
    // A second pass refuses members that no field names, as `additionalProperties` false
    // announces; a misspelt optional field is thus reported, not silently dropped.
    for (const auto &member : object.items()) {
        const std::string &key = member.key();
        const bool known = std::any_of(_fields.begin(), _fields.end(),
            [&key](const BodyField &field) { return field.name == key; });
        if (!known)
            errors.emplace_back(prefix + key, "The " + prefix + key + " field is not taken here.");
    }
}

Json BodyShape::schema() const
{
    if (_kind == Kind::None)
        return Json { { "type", "object" }, { "maxProperties", 0 } };
    if (_kind == Kind::Map)
        return Json { { "type", "object" }, { "additionalProperties", _member->schema() },
            { "maxProperties", _maxMembers },
            { "propertyNames", { { "maxLength", kMaxKeyLength } } } };
    Json properties = Json::object();
    Json requiredNames = Json::array();
    for (const BodyField &field : _fields) {
        properties[field.name] = field.shape.schema();
        if (field.required)
            requiredNames.push_back(field.name);
    }
    Json schema { { "type", "object" }, { "properties", std::move(properties) },
        { "additionalProperties", false } };
    // The keyword is left out when no field is required.
    if (!requiredNames.empty())
        schema["required"] = std::move(requiredNames);
    return schema;
}

} // namespace backend
