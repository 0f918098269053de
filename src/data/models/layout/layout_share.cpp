/*
 * Reads the share state of a kitchen's web link and gives it a text form and a hash, using one
 * field table per record. LayoutShareState::fromJson reads its table, whose "share" entry leads on
 * to LayoutShareLink for the nested link, while the client's contact details are lifted out of a
 * nested object into flat members. Reading, text and hash walk the same table, so a new member has
 * to be added there to take part in them.
 */
#include "data/models/layout/layout_share.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Shows only whether there is a value: for a link that opens the kitchen to whoever holds it.
struct HiddenForm {
    // Writing still passes the real value through; hiding concerns the text form alone.
    template <typename T> Json write(const T &value) const { return jsonio::write(value); }
    template <typename T> QString text(const T &) const { return u"<hidden>"_s; }
};

// A text that is no date-time, or no text at all, is no moment; a moment is shown in local time.
std::optional<DateTime> readLocalMoment(const Json &object, std::string_view key)
{
    // The kind is tested before get<QString>, so a number gives no moment instead of a type error.
    // A text that DateTime::parse can't read ends the same way, and toLocal runs on a successful
    // parse alone.
    const Json *value = jsonio::find(object, key);
    if (!value || !value->is_string())
        return std::nullopt;
    const std::optional<DateTime> moment = DateTime::parse(value->get<QString>());
    return moment ? std::optional(moment->toLocal()) : std::nullopt;
}

std::optional<LayoutShareLink> readLink(const Json &object, std::string_view key)
{
    return jsonio::readOptionalRecord<LayoutShareLink>(object, key);
}

// Fetches one member of the nested client object. No client gives no value, while a client that
// isn't an object is passed to requireObject to be rejected.
std::optional<QString> readShareClientText(const Json &object, std::string_view member)
{
    const Json *client = jsonio::find(object, "client");
    if (!client)
        return std::nullopt;
    return jsonio::readOptionalString(jsonio::requireObject(*client, "client"), member);
}

// The table calls a reader with just the object and its key, leaving no room for a member name.
// This wrapper and the two below fix the member and ignore the key they are given.
std::optional<QString> readShareClientName(const Json &object, std::string_view)
{
    return readShareClientText(object, "name");
}

std::optional<QString> readShareClientEmail(const Json &object, std::string_view)
{
    return readShareClientText(object, "email");
}

std::optional<QString> readShareClientPhone(const Json &object, std::string_view)
{
    return readShareClientText(object, "phone");
}

const auto &layoutShareLinkFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = LayoutShareLink;
    // The url is wrapped in HiddenForm so that text made from this table, as in a log line,
    // doesn't disclose a link that opens the kitchen. Its fallback is an empty text because later
    // reads don't carry the address. The three moments share a reader that turns unreadable dates
    // into empty values.
    static const auto fields = describe("LayoutShareLink",
        field("url", &R::url, readStringOr, QString()).as(HiddenForm {}),
        field("expires_at", &R::expiresAt, readLocalMoment),
        field("view_count", &R::viewCount, readIntOr, 0),
        field("last_viewed_at", &R::lastViewedAt, readLocalMoment),
        field("client_response", &R::clientResponse, readOptionalString),
        field("client_name", &R::clientName, readOptionalString),
        field("client_note", &R::clientNote, readOptionalString),
        field("responded_at", &R::respondedAt, readLocalMoment));
    return fields;
}

const auto &layoutShareStateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = LayoutShareState;
    // Three entries use the JSON key "client" because their readers each pick a different member
    // from that one object. The named() calls give them distinct names, which would otherwise all
    // be "client"; likewise "share" appears under the member's name, "link".
    static const auto fields
        = describe("LayoutShareState", field("share", &R::link, readLink).named("link"),
            field("client", &R::name, readShareClientName).named("name"),
            field("client", &R::email, readShareClientEmail).named("email"),
            field("client", &R::phone, readShareClientPhone).named("phone"),
            field("sms_available", &R::smsAvailable, isTrue));
    return fields;
}

} // namespace

LayoutShareLink LayoutShareLink::fromJson(const Json &json)
{
    // Checks the kind of the root before the fields are read, so a wrong value is reported as
    // "share" and not as a trouble with one of its fields.
    jsonio::requireObject(json, "share");
    return recordfields::readFields(json, layoutShareLinkFields());
}

QString LayoutShareLink::toText() const
{
    return recordfields::textFields(*this, layoutShareLinkFields());
}

std::size_t qHash(const LayoutShareLink &value, std::size_t seed)
{
    // Uses the table that reading uses, while operator== is defaulted and compares the members
    // themselves. A member left out of the table would still count for equality but not for the
    // hash: equal links would hash alike, with more collisions.
    return recordfields::hashFields(value, seed, layoutShareLinkFields());
}

LayoutShareState LayoutShareState::fromJson(const Json &json)
{
    jsonio::requireObject(json, "layout share");
    return recordfields::readFields(json, layoutShareStateFields());
}

QString LayoutShareState::toText() const
{
    // The nested link brings its own text form from its own table, where the address is hidden;
    // name, email and phone have no such wrapper here.
    return recordfields::textFields(*this, layoutShareStateFields());
}

std::size_t qHash(const LayoutShareState &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, layoutShareStateFields());
}
