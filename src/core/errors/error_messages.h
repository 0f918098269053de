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

/// The one text of a failure, which the snack bars and the failure views show alike:
/// permission failures explained, generic forbidden texts replaced by a helpful one. Given no
/// `permissionLabelForKey`, the registered one names the missing permission.
QString apiErrorUserMessage(const std::exception_ptr &failure, const AppLocalizations &l10n,
    const PermissionLabelOf &permissionLabelForKey = {});

/// Registers the lookup of permission labels when the registering file is loaded: the
/// permission catalogue lives above the failures, whose texts name what it labels.
class PermissionLabelRegistration {
public:
    explicit PermissionLabelRegistration(PermissionLabelOf labelOf);
};

/// Why an action was refused: names the missing permission when the key is known.
QString permissionDeniedUserMessage(const AppLocalizations &l10n,
    const std::optional<QString> &requiredPermission,
    const PermissionLabelOf &permissionLabelForKey = {});
