#pragma once

#include "core/enums/user_type.h"

#include <QString>

class AppLocalizations;

// The kind of user an account is, in the catalogue's language.
QString getLabel(UserType type, const AppLocalizations &l10n);
