#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class AppLocalizations;
class OpaqueJson;
class QWidget;

/// The business account's address on up to three lines: the street, then city and state, then
/// the postal code, each only when given.
[[nodiscard]] QString billToAccountAddress(const OpaqueJson &account);

/// What the bill-to card does on a tap: open a page of the application, or hand a link to the
/// system.
struct QuoteBillToActions {
    std::function<void(const QString &location)> open;
    std::function<void(const QUrl &link)> launch;
    /// The company's country, which reads the account's phone.
    std::optional<QString> country;
};

/// The "Bill To" card of a quote billed to a business account: its name (opening the account's
/// page when it has an id), e-mail, telephone and address.
[[nodiscard]] QWidget *quoteBillToCard(
    const AppLocalizations &l10n, const OpaqueJson &account, const QuoteBillToActions &actions);
