#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class AppLocalizations;

/// Gives the label of a permission key in the catalogue's language, or the key itself when no
/// permission of the team's permission catalogue has it. The permission catalogue is data, so
/// the caller that shows the message brings the lookup.
using PermissionLabelOf = std::function<QString(const AppLocalizations &, const QString &key)>;

/// The text of any failure: an AppException's message, the mapped message of a failed request,
/// else the failure's own text without a leading "Exception: ".
QString friendlyErrorMessage(const std::exception_ptr &failure);

/// Whether `failure` is a refusal of the user's rights (a 403), which asking again cannot
/// change; a failure that may pass (the network, the server, a timeout) is none.
bool isRefusal(const std::exception_ptr &failure);

/// The text the shared error snack bar shows: permission failures explained, generic
/// forbidden texts replaced by a helpful one.
QString apiErrorUserMessage(const std::exception_ptr &failure, const AppLocalizations &l10n,
    const PermissionLabelOf &permissionLabelForKey = {});

/// Why an action was refused: names the missing permission when the key is known.
QString permissionDeniedUserMessage(const AppLocalizations &l10n,
    const std::optional<QString> &requiredPermission,
    const PermissionLabelOf &permissionLabelForKey = {});
