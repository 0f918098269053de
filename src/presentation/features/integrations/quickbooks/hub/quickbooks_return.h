#pragma once

#include <QHash>
#include <QString>

#include <exception>
#include <optional>

class AppLocalizations;

/// What the browser's sign-in handed back in the hub's address: `quickbooks_connected` and
/// `quickbooks_error`. Anyone can send such a link, so it only says what to check.
struct QuickBooksReturn {
    bool connected = false;
    std::optional<QString> error;

    static QuickBooksReturn fromQuery(const QHash<QString, QString> &query);
    /// Whether the hub has anything to tell: a connection to check or an error.
    [[nodiscard]] bool carriesNews() const { return connected || error.has_value(); }
    bool operator==(const QuickBooksReturn &) const = default;
};

enum class QuickBooksReturnNotice { none, connected, failed };

/// What the hub tells once it has the status read again after the return: a connection only
/// when the company's status is active, whatever the link claimed; else the error it carried.
[[nodiscard]] QuickBooksReturnNotice quickBooksReturnNotice(
    const QuickBooksReturn &back, bool activeAfterReload);

/// The words of a failed request for the sign-in address: the service's status and its own
/// message when it answered, else the general text.
[[nodiscard]] QString quickBooksConnectFailureText(
    const std::exception_ptr &failure, const AppLocalizations &l10n);
