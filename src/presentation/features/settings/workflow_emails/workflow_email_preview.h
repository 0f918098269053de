#pragma once

#include <QString>

#include <optional>

namespace workflowemailpreview {

/// The whole e-mail for `html`: the links as buttons (and the variables as samples, when asked)
/// in each marked place of the company's frame, or in the plain template document when there is
/// no frame or it marks no place.
[[nodiscard]] QString wrapEmail(
    const QString &html, const std::optional<QString> &wrapper, bool withSampleValues);

} // namespace workflowemailpreview
