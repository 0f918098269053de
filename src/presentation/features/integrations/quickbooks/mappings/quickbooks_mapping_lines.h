#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>

class AppLocalizations;

/// What a mapping's card says: the local record's name, one line about it when there is one
/// (the client's e-mail, the material's type), and the QuickBooks record's id.
struct QuickBooksMappingLines {
    /// The mapping's own id, by which it is removed; empty when the backend sent none.
    QString id;
    QString title;
    QString detail;
    QString quickBooksId;
    bool operator==(const QuickBooksMappingLines &) const = default;
};

/// A link of a client with a QuickBooks customer: the client's name, else its company's, else
/// "Client"; its e-mail.
QuickBooksMappingLines customerMappingLines(
    const nlohmann::ordered_json &mapping, const AppLocalizations &l10n);
/// A link of a material with a QuickBooks product: the material's name, else "Material"; its
/// type.
QuickBooksMappingLines productMappingLines(
    const nlohmann::ordered_json &mapping, const AppLocalizations &l10n);
