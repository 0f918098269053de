/*
 * Gives a user type its wire name, its card texts and its translated name. The texts sit in one
 * record per type, reached through textsOf, while the wire name comes from the list in the header;
 * a new type therefore needs a record, a case in textsOf and an entry in that list.
 */
#include "core/enums/user_type.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;

namespace {

struct UserTypeTexts {
    QString icon;
    QString title;
    QString line;
    QStringList benefits;
    // Only the name is translated; `title` serves as the English one, so changing the title
    // changes that name too.
    QString portuguese;
    QString spanish;
};

// All three records are built on the first call and filled by position, so their values must
// follow the field order. Fabricator also answers for a value outside the enumeration.
const UserTypeTexts &textsOf(UserType type)
{
    static const UserTypeTexts fabricator { u"🏭"_s, u"Dealer / installer"_s,
        u"Quote, order and install cabinets"_s,
        { u"Full CRM: clients, projects, quotes"_s, u"Kanban project management"_s,
            u"Install scheduling and routes"_s, u"PDF quote generation"_s,
            u"API integration & widgets"_s, u"Analytics & reporting"_s },
        u"Revenda / instalador"_s, u"Distribuidor / instalador"_s };
    static const UserTypeTexts professional { u"👷"_s, u"Professional"_s,
        u"Cabinets for your clients"_s,
        { u"Request quotes from dealers"_s, u"Track your projects"_s, u"Compare prices"_s },
        u"Profissional"_s, u"Profesional"_s };
    static const UserTypeTexts homeowner { u"🏠"_s, u"Homeowner"_s, u"Your kitchen project"_s,
        { u"Request a kitchen quote"_s, u"Follow your project in the portal"_s }, u"Proprietário"_s,
        u"Propietario"_s };
    switch (type) {
    case UserType::Professional:
        return professional;
    case UserType::Homeowner:
        return homeowner;
    case UserType::Fabricator:
        break;
    }
    return fabricator;
}

} // namespace

QString UserTypeExtension::wireName(UserType type)
{
    return QString::fromLatin1(jsonio::wireName(kUserTypeNames, type));
}

QString UserTypeExtension::iconText(UserType type)
{
    return textsOf(type).icon;
}

QString UserTypeExtension::cardTitle(UserType type)
{
    return textsOf(type).title;
}

QString UserTypeExtension::cardLine(UserType type)
{
    return textsOf(type).line;
}

QStringList UserTypeExtension::benefits(UserType type)
{
    return textsOf(type).benefits;
}

QString UserTypeExtension::getLocalizedName(UserType type, const QString &languageCode)
{
    // A prefix test, so "pt" and "pt-BR" both match; case counts, and "PT" gets the English name.
    if (languageCode.startsWith(u"pt"_s))
        return textsOf(type).portuguese;
    if (languageCode.startsWith(u"es"_s))
        return textsOf(type).spanish;
    return textsOf(type).title;
}
