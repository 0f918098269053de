#pragma once

#include <QString>

#include <optional>

struct Client;

/// Where the company's e-mail design puts the body.
inline constexpr QStringView kEmailBodyMarker = u"__EMAIL_BODY_PLACEHOLDER__";

/// The whole e-mail for a body: the company's design with the body in every marked place, or a
/// bare page when there is no design or it marks no place.
[[nodiscard]] QString wrapEmailBody(const std::optional<QString> &wrapper, const QString &body);

/// The design's first row (header) or last row (footer) alone, to frame the editor; none without
/// a design that marks where the body goes.
[[nodiscard]] std::optional<QString> emailBrandingStrip(
    const std::optional<QString> &wrapper, bool header);

/// The page with the style text just before its first "</head>", or in front when it has none.
[[nodiscard]] QString injectHeadCss(const QString &html, const QString &css);

/// How a filled value goes into the text.
enum class PlaceholderText { plain, html };

/// The text with the client's name, first name, e-mail and phone put in place of their
/// placeholders; unchanged without a client. Into HTML the values go escaped.
[[nodiscard]] QString fillClientPlaceholders(
    const QString &text, const std::optional<Client> &client, PlaceholderText kind);
