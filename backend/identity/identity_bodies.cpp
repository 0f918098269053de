/*
 * Describes, as data, which fields the sign-in, account and preference requests may carry and
 * within what limits. The small helpers hold the shapes that several bodies share, so that a limit
 * on passwords or device settings is changed in one place. Each public function builds its
 * description on its first call and then hands out that same object by reference. A `required`
 * field must be sent, an `optional` one may be left out, and `orNull` also admits an explicit
 * null.
 */
#include "backend/identity/identity_bodies.h"

namespace backend {

namespace {

using Shape = FieldShape;

// Passwords are hashed whole, so their length is bounded where they are read.
constexpr std::size_t kLongestAccountPassword = 1024;
// A setting the device detects (a locale, a time zone, a currency's code).
constexpr std::size_t kLongestDeviceSetting = 64;

// A password's shortest length; shorter ones are refused where one is set.
constexpr std::size_t kShortestNewPassword = 8;

// Sets the upper bound alone, for passwords that are merely checked or repeated. A six-character
// password thus fits the sign-in body, though it is too short to be set as a new one.
FieldShape accountPassword()
{
    return Shape::text(kLongestAccountPassword);
}

// A password being set: long enough, and given twice alike.
FieldShape newPassword(const std::string &confirmation)
{
    // Seven characters are too few, eight are enough. `confirmation` must be the name of the field
    // in the same body that repeats the password; here it only goes into the rule's wording, and
    // nothing in this function compares the two.
    return accountPassword().atLeast(kShortestNewPassword).ruledBy("the same as " + confirmation);
}

// Null is accepted, so a device can send the field even when it has no value for it.
FieldShape deviceSetting()
{
    return Shape::text(kLongestDeviceSetting).orNull();
}

// Sets no count of its own for the list, unlike the lists below that pass 100.
FieldShape userIds()
{
    return Shape::arrayOf(Shape::reference());
}

} // namespace

// The minimum length sits on `password`; its confirmation carries the upper bound alone.
// `user_type` is one of the three words, null or absent.
const BodyShape &registrationBody()
{
    // A function-local static is built once, even when threads make the first call together, and
    // lives until the program ends, so callers may keep the reference.
    static const BodyShape shape {
        required("name", Shape::text()),
        required("email", Shape::email().naming("an address no account has yet")),
        required("password", newPassword("password_confirmation")),
        required("password_confirmation", accountPassword()),
        optional(
            "user_type", Shape::choice({ "fabricator", "professional", "homeowner" }).orNull()),
        optional("locale", deviceSetting()),
        optional("timezone", deviceSetting()),
        optional("currency", deviceSetting()),
        optional("measurement_unit", deviceSetting()),
        optional("ga_client_id", Shape::text().orNull()),
    };
    return shape;
}

// The address is read as plain text, not as an e-mail shape, so a mistyped one is not turned away
// for its form here. `platform` borrows the length limit of the device settings.
const BodyShape &signInBody()
{
    static const BodyShape shape {
        required("email", Shape::text()),
        required("password", accountPassword()),
        optional("platform", Shape::text(kLongestDeviceSetting).orNull()),
    };
    return shape;
}

// As at sign-in, the address is plain text. The new password follows the same rules as at
// registration.
const BodyShape &passwordResetBody()
{
    static const BodyShape shape {
        required("email", Shape::text()),
        required("token", Shape::text(256)),
        required("password", newPassword("password_confirmation")),
        required("password_confirmation", accountPassword()),
    };
    return shape;
}

// The current password has no minimum, so an account whose password is shorter than today's
// minimum can still change it. The confirmation's name differs from the one used at registration
// and reset, and `newPassword` must be given this one.
const BodyShape &passwordChangeBody()
{
    static const BodyShape shape {
        required("current_password", accountPassword()),
        required("new_password", newPassword("new_password_confirmation")),
        required("new_password_confirmation", accountPassword()),
    };
    return shape;
}

// Name and address are required in each request, even when just the phone or the avatar changes.
// Unlike at sign-in, the address must have the form of an e-mail.
const BodyShape &profileBody()
{
    static const BodyShape shape {
        required("name", Shape::text()),
        required("email", Shape::email().naming("an address no other account has")),
        optional("phone", Shape::text(64).orNull()),
        optional("avatar", Shape::text(2000).orNull()),
    };
    return shape;
}

// Every field is optional, so a request can carry just the settings it changes, and an empty
// object fits too. Null is accepted for the four device settings, `last_seen_changelog_version`
// and `custom_theme`; the switches take true or false alone.
const BodyShape &userSettingsBody()
{
    static const BodyShape shape {
        optional("locale", deviceSetting()),
        optional("timezone", deviceSetting()),
        optional("currency", deviceSetting()),
        optional("measurement_unit", deviceSetting()),
        optional("notifications_enabled", Shape::boolean()),
        optional("email_notifications", Shape::boolean()),
        optional("push_notifications", Shape::boolean()),
        optional("notify_new_messages", Shape::boolean()),
        optional("notify_favorites", Shape::boolean()),
        optional("notification_prefs", Shape::document()),
        optional("theme", Shape::text(32)),
        optional("needs_settings_confirmation", Shape::boolean()),
        optional("auto_save_enabled", Shape::boolean()),
        optional("default_rounding", Shape::text(32)),
        optional("default_counter_depth", Shape::number(0, 1000)),
        optional("time_clock_enabled", Shape::boolean()),
        optional("last_seen_changelog_version", Shape::text(32).orNull()),
        optional("whats_new_enabled", Shape::boolean()),
        optional("time_format", Shape::text(32)),
        optional("price_entry_mode", Shape::text(32)),
        optional("detail_layout", Shape::text(32)),
        optional("custom_theme", Shape::document().orNull()),
        optional("confirm_settings", Shape::boolean()),
    };
    return shape;
}

// The limits of 50, 255 and 50 are the ones `TrackedSessions::start` reads the same fields with,
// so the two places must change together.
const BodyShape &trackedSessionBody()
{
    static const BodyShape shape {
        optional("platform", Shape::text(50).orNull()),
        optional("device_name", Shape::text(255).orNull()),
        optional("app_version", Shape::text(50).orNull()),
    };
    return shape;
}

// At most 100 presets, each with a name; a preset may leave out its users.
const BodyShape &weekScheduleBody()
{
    static const BodyShape shape {
        optional("hidden_user_ids", userIds()),
        optional("view_mode", Shape::choice({ "week", "day" })),
        optional("presets",
            Shape::arrayOf(Shape::object({
                               required("name", Shape::text()),
                               optional("user_ids", userIds()),
                           }),
                100)),
    };
    return shape;
}

// The list itself is required, but an entry needs only its `key`. `zone` is bounded in length
// alone here and not checked against the names of zones.
const BodyShape &cardFieldsBody()
{
    static const BodyShape shape {
        required("fields",
            Shape::arrayOf(Shape::object({
                               required("key", Shape::text(64)),
                               optional("visible", Shape::boolean()),
                               optional("zone", Shape::text(64)),
                               optional("order", Shape::integer(0, 1000)),
                           }),
                100)
                .naming("the card's fields by their keys, each once")),
    };
    return shape;
}

// The card's shape without `zone`, since columns form a single sequence.
const BodyShape &tableColumnsBody()
{
    static const BodyShape shape {
        required("columns",
            Shape::arrayOf(Shape::object({
                               required("key", Shape::text(64)),
                               optional("visible", Shape::boolean()),
                               optional("order", Shape::integer(0, 1000)),
                           }),
                100)
                .naming("the table's columns by their keys, each once")),
    };
    return shape;
}

// An entry must have its `route`; `label` may be missing or null.
const BodyShape &workspaceTabsBody()
{
    static const BodyShape shape {
        optional("tabs",
            Shape::arrayOf(Shape::object({
                               required("route", Shape::text(2000)),
                               optional("label", Shape::text().orNull()),
                           }),
                100)),
    };
    return shape;
}

} // namespace backend
