#pragma once

#include <QString>

#include <optional>

/// The e-mail of the user who was signed in at the last sign-out, by hand or forced. The
/// session holder writes it at every sign-out; the redirect takes it, so that the next person
/// who signs in does not inherit the previous user's destination.
class LastSignedOutEmail {
public:
    void set(const std::optional<QString> &email) { _email = email; }
    [[nodiscard]] std::optional<QString> value() const { return _email; }
    /// The value, leaving nothing behind.
    std::optional<QString> take();

private:
    std::optional<QString> _email;
};
