/*
 * Gives the preset tags their stored name, label and colour, and edits a client's tag list. Names
 * and free texts share one list of strings: clientTagFromString finds out which entries are
 * presets, and an entry it does not know is a custom tag. The two list functions work on a copy
 * and return the result, so the caller has to store it.
 */
#include "presentation/common/clients/client_tag.h"

#include "core/theme/fixed_colors.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/support_reviews_reports.h"

using namespace Qt::StringLiterals;

// These names are what clientTagFromString compares with, so changing one turns the tags already
// stored under it into custom ones.
QString clientTagName(ClientTag tag)
{
    switch (tag) {
    case ClientTag::vip:
        return u"vip"_s;
    case ClientTag::residential:
        return u"residential"_s;
    case ClientTag::commercial:
        return u"commercial"_s;
    case ClientTag::industrial:
        return u"industrial"_s;
    case ClientTag::architect:
        return u"architect"_s;
    case ClientTag::contractor:
        return u"contractor"_s;
    case ClientTag::designer:
        return u"designer"_s;
    case ClientTag::builder:
        return u"builder"_s;
    case ClientTag::repeat:
        return u"repeat"_s;
    case ClientTag::newClient:
        return u"newClient"_s;
    }
    // A value outside the enum has no name; the empty text matches no preset on the way back.
    return {};
}

std::optional<ClientTag> clientTagFromString(const QString &text)
{
    for (const ClientTag tag : kClientTags) {
        if (clientTagName(tag) == text)
            return tag;
    }
    return std::nullopt;
}

// For display alone: a label can depend on the language and differ from the name, as "VIP" does
// from "vip", so it must not be stored as the tag.
QString clientTagLabel(const AppLocalizations &l10n, ClientTag tag)
{
    switch (tag) {
    case ClientTag::vip:
        return u"VIP"_s;
    case ClientTag::residential:
        return texts::tagResidential(l10n);
    case ClientTag::commercial:
        return texts::tagCommercial(l10n);
    case ClientTag::industrial:
        return texts::tagIndustrial(l10n);
    case ClientTag::architect:
        return texts::accountTypeArchitect(l10n);
    case ClientTag::contractor:
        return texts::accountTypeContractor(l10n);
    case ClientTag::designer:
        return u"Designer"_s;
    case ClientTag::builder:
        return texts::tagBuilder(l10n);
    case ClientTag::repeat:
        return texts::repeat(l10n);
    case ClientTag::newClient:
        return texts::newLabel(l10n);
    }
    return {};
}

QColor clientTagColor(ClientTag tag)
{
    using namespace fixedcolors;
    switch (tag) {
    case ClientTag::vip:
        return QColor::fromRgba(kAmber700);
    case ClientTag::residential:
        return QColor::fromRgba(kGreen500);
    case ClientTag::commercial:
        return QColor::fromRgba(kBlue500);
    case ClientTag::industrial:
        return QColor::fromRgba(kBrown500);
    case ClientTag::architect:
        return QColor::fromRgba(kPurple500);
    case ClientTag::contractor:
        return QColor::fromRgba(kOrange700);
    case ClientTag::designer:
        return QColor::fromRgba(kPink500);
    case ClientTag::builder:
        return QColor::fromRgba(kIndigo500);
    case ClientTag::repeat:
        return QColor::fromRgba(kTeal500);
    case ClientTag::newClient:
        return QColor::fromRgba(kCyan700);
    }
    // The fallback for a value outside the enum is the same blue as commercial.
    return QColor::fromRgba(kBlue500);
}

// One call removes at most one occurrence: toggling "vip" in "vip, repeat, vip" leaves "repeat,
// vip", and it takes another call to clear the tag.
QStringList toggledTags(QStringList tags, const QString &tag)
{
    const qsizetype index = tags.indexOf(tag);
    if (index >= 0)
        tags.removeAt(index);
    else
        tags.append(tag);
    return tags;
}

// None means that there is nothing to store, which differs from an unchanged list. Typing " garden
// " adds "garden"; typing it again gives none.
std::optional<QStringList> withCustomTag(const QStringList &tags, const QString &typed)
{
    const QString tag = typed.trimmed();
    // The comparison minds letter case, so "VIP" is added beside "vip" as a tag of its own. Typing
    // exactly "vip" stores the preset's name, which then reads back as the preset.
    if (tag.isEmpty() || tags.contains(tag))
        return std::nullopt;
    QStringList added = tags;
    added.append(tag);
    return added;
}
