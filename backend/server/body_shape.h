#pragma once

#include "backend/server/http_types.h"

#include <QRegularExpression>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class BodyShape;

/// Amounts, counts and rates are below this (a trillion); a larger one is refused where it is
/// written and read as none where an older run stored it, so that sums stay finite.
constexpr double kMaxAmount = 1e12;

/// What one member of a request body may hold: its kind and its bounds. Numbers are finite;
/// money and quantities are also never negative and stay below a bound no shop reaches, so
/// that a total of them stays exact.
class FieldShape {
public:
    enum class Kind { Text, Integer, Number, Boolean, Choice, Reference, Object, Array, Document };

    /// Text of at most `maxLength` characters (code points).
    static FieldShape text(std::size_t maxLength = 255);
    /// A colour written as "#" and six hexadecimal digits.
    static FieldShape colour();
    /// A day or a moment written as ISO 8601: "2027-01-02", "2027-01-02T16:30:00Z", seconds,
    /// their fractions and the offset as the writer has them.
    static FieldShape moment();
    /// A day alone, written as "2027-01-02".
    static FieldShape day();
    /// Text that starts with a day of the calendar ("2027-01-02"), a time perhaps after it, as
    /// the forms that keep a date send it.
    static FieldShape dated(std::size_t maxLength = 40);
    /// A time of day on a 24-hour clock, written as "08:30".
    static FieldShape timeOfDay();
    /// A name, a title or a code: text of at most 255 characters.
    static FieldShape shortText() { return text(255); }
    /// Text of at most `maxLength` characters that holds more than blanks: a name the record
    /// is known by.
    static FieldShape filledText(std::size_t maxLength = 255);
    /// A code of exactly `length` Latin letters, either case: a state or a country.
    static FieldShape letterCode(std::size_t length);
    /// At most `maxLength` Latin letters and digits, nothing else: a prefix of printed codes.
    static FieldShape alphanumeric(std::size_t maxLength);
    /// A currency's code: three capital letters ("USD", "BRL").
    static FieldShape currency();
    /// The address of a page or a picture on the web: http or https and a host; empty for none.
    /// A file of this machine or a bare path is none of them.
    static FieldShape webAddress(std::size_t maxLength = 2048);
    /// A product's code (a SKU): a letter or a digit first (blanks before it), then letters,
    /// digits, blanks and `._/#()+-`, so that it is never read as a formula, markup or a control
    /// character.
    static FieldShape productCode(std::size_t maxLength = 255);
    /// Text of at most `maxLength` characters in the form of the regular expression `pattern`,
    /// which a refusal calls `what`.
    static FieldShape matching(std::size_t maxLength, std::string pattern, std::string what);
    /// An e-mail address: a name, "@" and a domain with a dot, no blanks or angle brackets.
    static FieldShape email(std::size_t maxLength = 255);
    /// The same, or empty for none.
    static FieldShape emailOrNone(std::size_t maxLength = 255);
    /// A phone number: 7 to 16 digits, whatever marks stand between them.
    static FieldShape phone(std::size_t maxLength = 64);
    /// A whole number in [min, max].
    static FieldShape integer(std::int64_t min, std::int64_t max);
    /// A finite number from min to max, both included; a number written as decimal text is taken
    /// too, as the client's forms send typed amounts.
    static FieldShape number(double min, double max);
    /// An amount of money: finite, not negative, below kMaxAmount.
    static FieldShape money();
    /// An amount that may be negative (an adjustment), within the bound either way.
    static FieldShape signedMoney();
    /// A count of items on a line: finite, not negative, below the bound.
    static FieldShape quantity();
    /// A percentage in [0, 100].
    static FieldShape percent();
    /// Degrees from -limit to limit, both included: a latitude (90) or a longitude (180).
    static FieldShape coordinate(double limit);
    static FieldShape boolean();
    /// One of the given words.
    static FieldShape choice(std::initializer_list<const char *> words);
    static FieldShape choice(std::vector<std::string> words);
    /// A record id: a whole number above 0, or its digits as text.
    static FieldShape reference();
    /// An object of the given members (no others).
    static FieldShape object(BodyShape members);
    /// A list of items of one shape, at most `maxItems` of them.
    static FieldShape arrayOf(FieldShape item, std::size_t maxItems = 1000);
    /// A stored document the route keeps as the client gives it (settings, a drawing): any
    /// JSON object, bounded in size.
    static FieldShape document();

    /// The same, null taken too.
    [[nodiscard]] FieldShape orNull() const;
    /// The same text, holding more than blanks.
    [[nodiscard]] FieldShape filled() const;
    /// The same text of at least `length` characters, or list of at least `length` items.
    [[nodiscard]] FieldShape atLeast(std::size_t length) const;
    /// The same, naming `what` among what is stored (a record, a file, a stage, a scope): a
    /// value of the right form that names none is refused too, which no form can tell.
    [[nodiscard]] FieldShape naming(std::string what) const;
    /// The same, also held to `rule`, which weighs the body's other members or what is stored
    /// ("ends after `start`"); the description states it in words beside the form.
    [[nodiscard]] FieldShape ruledBy(std::string rule) const;
    /// The same, its value needing `rights` of whoever writes it beyond the route's own (a
    /// role to give, say), which the description names.
    [[nodiscard]] FieldShape needing(std::string rights) const;

    [[nodiscard]] Kind kind() const { return _kind; }
    /// Adds to `errors` why `value` does not fit, if it does not; `where` names the member
    /// ("lines.2.quantity").
    void check(const Json &value, const std::string &where, FieldErrors &errors) const;
    /// The JSON Schema of the member.
    [[nodiscard]] Json schema() const;

private:
    explicit FieldShape(Kind kind)
        : _kind(kind)
    { }
    // A number from `min` up to kMaxAmount, which it stays below.
    static FieldShape belowTheBound(double min);

    Kind _kind;
    bool _nullable = false;
    std::size_t _maxLength = 0;
    std::size_t _minLength = 0;
    std::string _names;
    std::string _rule;
    std::string _needs;
    bool _filled = false;
    std::size_t _letters = 0;
    bool _alphanumeric = false;
    std::int64_t _minInteger = 0;
    std::int64_t _maxInteger = 0;
    double _minNumber = 0;
    double _maxNumber = 0;
    bool _maxExclusive = false;
    bool _colour = false;
    bool _moment = false;
    bool _day = false;
    bool _dated = false;
    bool _timeOfDay = false;
    // A form the text must match (the schema's `pattern`) and what the refusal calls it.
    std::string _pattern;
    std::string _patternWhat;
    std::shared_ptr<const QRegularExpression> _matcher;
    std::vector<std::string> _words;
    std::shared_ptr<const BodyShape> _members;
    std::shared_ptr<const FieldShape> _item;
};

/// One member of a body: its name, its shape, and whether the body must hold it.
struct BodyField {
    std::string name;
    FieldShape shape;
    bool required = false;
};

/// A member that a body must hold.
BodyField required(std::string name, FieldShape shape);
/// A member that a body may leave out.
BodyField optional(std::string name, FieldShape shape);

/// What a write route takes in its body. A route that declares a shape has its body checked
/// before its handler runs: members of another kind, out of their bounds or not declared at
/// all are refused with 422, naming the member, and the handler never sees them.
class BodyShape {
public:
    /// No shape declared (the reads, and the rows that only check or refuse).
    BodyShape() = default;
    /// A JSON object of these members.
    BodyShape(std::initializer_list<BodyField> fields);
    explicit BodyShape(std::vector<BodyField> fields);
    /// The route takes no body: an empty one or an empty object.
    static BodyShape none();
    /// The route takes a multipart form (files); its members are read by the handler.
    static BodyShape form();
    /// A JSON object whose members, under any key of at most kMaxKeyLength characters, all have
    /// the shape of `member`, at most `maxMembers` of them (prices under keys the client
    /// chooses).
    static BodyShape mapOf(FieldShape member, std::size_t maxMembers);
    static constexpr std::size_t kMaxKeyLength = 255;
    /// The same members as JSON, or as a multipart form that brings a file along: the handler
    /// reads the form's parts into members (and may check them with `checkFields`).
    [[nodiscard]] BodyShape orForm() const;
    /// The same members, those named required and, where they are texts, filled in: what a
    /// new record needs where a change of one may leave them out.
    [[nodiscard]] BodyShape requiring(std::initializer_list<const char *> names) const;

    [[nodiscard]] bool declared() const { return _kind != Kind::Undeclared; }
    [[nodiscard]] bool isForm() const { return _kind == Kind::Form; }
    /// Whether the route takes no members at all (an empty body or `{}`).
    [[nodiscard]] bool takesNothing() const { return _kind == Kind::None; }
    /// Whether a multipart form is taken, alone or beside a JSON body.
    [[nodiscard]] bool takesForm() const { return _kind == Kind::Form || _formToo; }
    [[nodiscard]] const std::vector<BodyField> &fields() const { return _fields; }

    /// Whether a `method` request with an empty body is refused (422): a change (PUT, PATCH)
    /// of members, or a write that requires one. The description marks its body required.
    [[nodiscard]] bool refusesEmpty(const QByteArray &method) const;
    /// Checks a request's body against the shape; throws ApiError (400 unreadable, 422 refused).
    void check(const Request &request) const;
    /// Checks members that a handler read from a form; throws ApiError 422 naming the first
    /// that does not fit.
    void checkFields(const Json &object) const;
    /// Adds to `errors` what of `object` does not fit; `prefix` names the object ("lines.2.").
    void checkObject(const Json &object, const std::string &prefix, FieldErrors &errors) const;
    /// The JSON Schema of a body of this shape.
    [[nodiscard]] Json schema() const;

private:
    enum class Kind { Undeclared, Object, None, Form, Map };
    explicit BodyShape(Kind kind)
        : _kind(kind)
    { }

    Kind _kind = Kind::Undeclared;
    bool _formToo = false;
    std::vector<BodyField> _fields;
    std::shared_ptr<const FieldShape> _member;
    std::size_t _maxMembers = 0;
};

/// A body of `fields` and then `more` (one shape that another extends).
BodyShape joined(std::vector<BodyField> fields, std::vector<BodyField> more);

} // namespace backend
