#pragma once

#include <QString>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether `address` is a web page (http or https, with a host): the only kind of CompanyCam
/// sign-in address the browser is given.
[[nodiscard]] bool isCompanyCamSignInPage(const QString &address);

/// Opens CompanyCam's sign-in page in the system's browser; false when `address` is no web page
/// or the browser did not open it.
bool openCompanyCamSignIn(state::Scope &scope, const QString &address);
