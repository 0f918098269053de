#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

class QWidget;
struct AuthUser;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether the signed-in user's address still waits for its verification link.
[[nodiscard]] bool emailUnverified(const std::optional<AuthUser> &user);

/// Opens the verification page above the page of `from`; its back arrow returns there.
void openEmailVerification(const QWidget *from);

/// Whether a mail to a client may go: at once from a verified address; otherwise the user's
/// answer to the offer to verify first. Choosing to verify opens the verification page and stops
/// the sending.
QCoro::Task<bool> mayMailClient(QWidget *page, state::Scope &scope);
