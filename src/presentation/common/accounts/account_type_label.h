#pragma once

#include <QString>

class AppLocalizations;

/// The slugs of the account types every company has.
[[nodiscard]] bool isBuiltinAccountType(const QString &slug);

/// The name an account type goes by: the catalogue's text for a built-in slug, the slug itself
/// for a type the company made.
[[nodiscard]] QString accountTypeLabel(const AppLocalizations &l10n, const QString &slug);
