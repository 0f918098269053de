#pragma once

#include <QString>

#include <vector>

class AppLocalizations;

namespace l10ncases {

/// One call of a message's accessor and the text each language must give for it.
struct CatalogueCase {
    const char *call;
    QString (*message)(const AppLocalizations &);
    QString english;
    QString portuguese;
    QString spanish;
};

/// Every message that takes parameters or is a list, with the arguments that reach each of its
/// wordings (written by tools/l10n/generate_cases.py from the data files).
const std::vector<CatalogueCase> &catalogueCases();

} // namespace l10ncases
