#pragma once

#include "backend_process.h"

namespace backendtest {

/// The state of a new sign-in to an outside service: the one in the consent page's address
/// that `authUrlPath` answers under `addressKey`.
QString consentState(BackendProcess &backend, const QString &authUrlPath, const char *addressKey,
    const QString &who);
/// Allow or Deny (`decision`) pressed on the consent page of `service` ("companycam").
Reply decideConsent(
    BackendProcess &backend, const char *service, const char *decision, const QString &state);

} // namespace backendtest
