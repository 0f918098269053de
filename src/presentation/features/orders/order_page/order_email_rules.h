#pragma once

#include <QString>
#include <QStringList>

/// Why a deposit request may not go out yet.
enum class DepositRequestProblem {
    None,
    NoRecipient, // neither an address nor a copy
    MalformedAddress,
    MalformedCopy,
};

/// The address as typed (trimmed here) and the copies: an empty address is allowed when there is
/// a copy (the backend then writes to the client's own address).
[[nodiscard]] DepositRequestProblem depositRequestProblem(
    const QString &address, const QStringList &copies);

/// The copies with `address` taken out, compared without regard to case: for a contact moved
/// from the copies to the main address.
[[nodiscard]] QStringList copiesWithout(const QStringList &copies, const QString &address);
