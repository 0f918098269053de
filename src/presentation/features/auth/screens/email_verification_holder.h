#pragma once

#include "data/models/identity/email_verification.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

/// The verification holds nothing: its state is always this.
struct EmailVerificationIdle {
    bool operator==(const EmailVerificationIdle &) const = default;
};

/// Where the user's e-mail verification stands, and the request for a new verification e-mail.
/// The status changes outside the application, where the user opens the mail's link, so the
/// page asks for it itself while it shows. Failures reach the caller.
class EmailVerificationHolder final : public state::Notifier<EmailVerificationIdle> {
public:
    EmailVerificationIdle build() override { return {}; }

    /// The status as the backend keeps it; every call asks the backend.
    QCoro::Task<EmailVerificationStatus> status();
    /// The status the backend looks up afresh, as the page's poll asks for it.
    QCoro::Task<EmailVerificationStatus> refreshedStatus();
    QCoro::Task<SendVerificationResult> sendVerificationEmail();
};

inline const auto emailVerificationHolderProvider
    = state::notifierProvider<EmailVerificationHolder>();
