#pragma once

#include <QString>

// How a workflow e-mail reads before the backend sends it: its variables as sample values and
// its action links as buttons.
namespace workflowemailpreview {

/// The sample person the previews address.
inline constexpr QStringView kSampleFullName = u"Maria Oliveira";

/// The value shown for `{{name}}`: chosen by what the name contains, in a fixed order of rules;
/// "[name]" for a name no rule knows.
[[nodiscard]] QString sampleValue(const QString &name);

/// Every `{{name}}` (letters, digits and underscores only) replaced by its sample value.
[[nodiscard]] QString replaceVariablesWithSamples(const QString &html);

/// Every paragraph that holds nothing but one link turned into a button; a body already holding
/// such buttons is left as it is.
[[nodiscard]] QString stylizeActionLinks(const QString &html);

} // namespace workflowemailpreview
