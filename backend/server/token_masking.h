#pragma once

#include <QString>

namespace backend {

/// `text` with every token in it (a run of 20 or more letters, digits, '-' or '_' holding a
/// digit, as the links handed out carry) replaced by "[token]". The request log writes paths
/// this way and the e-mail log keeps mails this way, so that neither gives anyone a link: the
/// link itself is shown once to whoever made it and mailed once.
QString maskTokens(const QString &text);

} // namespace backend
