#pragma once

#include <QStringView>

/// Whether a value begins with a template variable such as "{{portal_link}}" (the one grammar of
/// `templatetext`): what it will hold is only known once the template is filled, so the filled
/// text is judged again then.
[[nodiscard]] bool startsWithPlaceholder(QStringView value);

/// Whether a value holds a template placeholder anywhere.
[[nodiscard]] bool containsPlaceholder(QStringView value);
