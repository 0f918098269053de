#pragma once

#include <QString>

class QUrl;

/// HTML as it may be shown or edited here: scripts, frames, embedded objects, forms and comments
/// are gone, event attributes and unknown attributes are dropped, a link keeps its address only
/// when it is http, https or mailto, and a picture only when it is http or https. Runs in one
/// pass over the text, so a huge or unterminated input costs no more than its length.
[[nodiscard]] QString sanitizeHtml(const QString &html);

/// Whether a clicked link may be handed to the system browser: http and https only.
[[nodiscard]] bool isOpenableLink(const QUrl &url);
