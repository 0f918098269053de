#pragma once

#include <QString>

class QUrl;
struct HtmlAttribute;

/// HTML as it may be shown or edited here. The text is read into its element tree and only
/// allowed elements (with their safe attributes) and their text are written back: scripts,
/// frames, embedded objects, comments and tags hidden inside other tags go with everything they
/// hold, forms and unknown elements give way to their text, event and unknown attributes are
/// dropped, a link keeps its address only when it is http, https or mailto and a picture only
/// when it is http or https, or when either begins with a template placeholder ("{{link}}"):
/// such HTML is cleaned again once the placeholder is filled. Text is written as characters, so
/// nothing left over can come together into a tag. Runs in one pass; a huge, deep or unterminated
/// input costs no more than its length.
[[nodiscard]] QString sanitizeHtml(const QString &html);

/// Whether `sanitizeHtml` keeps this attribute of a `tagName` start tag.
[[nodiscard]] bool isKeptAttribute(const QString &tagName, const HtmlAttribute &attribute);

/// Whether a clicked link may be handed to the system browser: http and https only.
[[nodiscard]] bool isOpenableLink(const QUrl &url);
