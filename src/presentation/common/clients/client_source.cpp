/*
 * Turns a client source into its stored text and its label on screen, and a stored text back into
 * the source. The stored text is derived from the camel case names in sourceName, and the way back
 * tries the entries of kClientSources until one matches. A new source therefore needs an entry in
 * that array, a name and a label.
 */
#include "presentation/common/clients/client_source.h"

#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_types.h"

using namespace Qt::StringLiterals;

namespace {

QString sourceName(ClientSource source)
{
    switch (source) {
    case ClientSource::referral:
        return u"referral"_s;
    case ClientSource::google:
        return u"google"_s;
    case ClientSource::socialMedia:
        return u"socialMedia"_s;
    case ClientSource::website:
        return u"website"_s;
    case ClientSource::walkIn:
        return u"walkIn"_s;
    case ClientSource::phone:
        return u"phone"_s;
    case ClientSource::tradeShow:
        return u"tradeShow"_s;
    case ClientSource::advertising:
        return u"advertising"_s;
    case ClientSource::crm:
        return u"crm"_s;
    case ClientSource::csvImport:
        return u"csvImport"_s;
    case ClientSource::phoneImport:
        return u"phoneImport"_s;
    case ClientSource::other:
        return u"other"_s;
    }
    // Reached for a number that is no enumerator, for instance after a cast; such a value counts
    // as other.
    return u"other"_s;
}

} // namespace

// Puts an underscore before a capital and lowers it: "phoneImport" becomes "phone_import", while
// "crm" has no capital and stays as it is. Renaming an entry in sourceName changes what is stored,
// and texts stored earlier would no longer be recognised.
QString clientSourceApiValue(ClientSource source)
{
    QString value;
    for (const QChar letter : sourceName(source)) {
        if (letter.isUpper()) {
            value += u'_';
            value += letter.toLower();
        } else {
            value += letter;
        }
    }
    return value;
}

// The match is exact, including letter case. An unknown text gives none rather than other, so the
// caller can tell the two apart.
std::optional<ClientSource> clientSourceFromApi(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    for (const ClientSource source : kClientSources) {
        if (clientSourceApiValue(source) == *text || sourceName(source) == *text)
            return source;
    }
    return std::nullopt;
}

QString clientSourceLabel(const AppLocalizations &l10n, ClientSource source)
{
    switch (source) {
    case ClientSource::referral:
        return texts::sourceReferral(l10n);
    case ClientSource::google:
        return u"Google"_s;
    case ClientSource::socialMedia:
        return texts::sourceSocialMedia(l10n);
    case ClientSource::website:
        return u"Website"_s;
    case ClientSource::walkIn:
        return texts::sourceWalkIn(l10n);
    case ClientSource::phone:
        return texts::phone(l10n);
    case ClientSource::tradeShow:
        return texts::sourceTradeShow(l10n);
    case ClientSource::advertising:
        return texts::sourceAdvertising(l10n);
    case ClientSource::crm:
        return u"CRM"_s;
    case ClientSource::csvImport:
        return texts::sourceCsvImport(l10n);
    case ClientSource::phoneImport:
        return texts::sourcePhoneImport(l10n);
    case ClientSource::other:
        return texts::accountTypeOther(l10n);
    }
    return texts::accountTypeOther(l10n);
}
