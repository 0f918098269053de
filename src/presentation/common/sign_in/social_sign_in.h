#pragma once

#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

/// Signs in through the system browser; a refusal or failure is told on the page. Answers
/// whether the user is signed in.
QCoro::Task<bool> signInThroughBrowser(QWidget *page, state::Scope &scope);

/// Signs in with the platform's Apple credential; a failure is told on the page. Answers the
/// next step, none when the user cancelled or the sign-in failed.
QCoro::Task<std::optional<SocialAuthStep>> signInWithAppleCredential(
    QWidget *page, state::Scope &scope);
