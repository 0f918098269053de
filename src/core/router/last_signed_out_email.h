#pragma once

#include <QString>

#include <optional>

/// The e-mail of the user who was signed in at the last sign-out, by hand or forced. The
/// session holder writes it at every sign-out; the redirect takes it, so that the next person
/// who signs in does not inherit the previous user's destination.
class LastSignedOutEmail {
public:
    LastSignedOutEmail() = delete;

    static void set(const std::optional<QString> &email);
    [[nodiscard]] static std::optional<QString> value();
    /// The value, leaving nothing behind.
    static std::optional<QString> take();
};
