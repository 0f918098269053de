#pragma once

#include <QString>

/// The avatar picture of an e-mail address (an identicon when it has none).
QString gravatarUrl(const QString &email);
/// The same picture's address that answers 404 when the address has no picture.
QString gravatarCheckUrl(const QString &email);
