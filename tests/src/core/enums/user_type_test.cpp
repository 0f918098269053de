/*
 * Checks the texts and fixed data attached to each user type. A table pins the localised name for
 * several language codes, and a second test walks kUserTypes to pin the order, wire names and
 * benefit counts.
 */
#include "core/enums/user_type.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TypeNameCase {
    const char *name;
    const char *languageCode;
    UserType type;
    const char *expected;
};

class UserTypeLocalizedName : public testing::TestWithParam<TypeNameCase> { };

TEST_P(UserTypeLocalizedName, GoesByTheStartOfTheLanguageCode)
{
    const TypeNameCase &c = GetParam();
    // Both texts are decoded as UTF-8 because expected names such as "Proprietário" hold letters
    // outside ASCII.
    EXPECT_EQ(UserTypeExtension::getLocalizedName(c.type, QString::fromUtf8(c.languageCode)),
        QString::fromUtf8(c.expected));
}

// The region and its separator do not matter: "pt_BR" gives the Portuguese name and "es-MX" the
// Spanish one. Any other start, such as "fr" or an empty code, gives the English name.
INSTANTIATE_TEST_SUITE_P(Codes, UserTypeLocalizedName,
    testing::Values(TypeNameCase { "pt", "pt", UserType::Fabricator, "Revenda / instalador" },
        TypeNameCase { "ptBR", "pt_BR", UserType::Homeowner, "Proprietário" },
        TypeNameCase { "es", "es", UserType::Fabricator, "Distribuidor / instalador" },
        TypeNameCase { "esMX", "es-MX", UserType::Professional, "Profesional" },
        TypeNameCase { "en", "en", UserType::Homeowner, "Homeowner" },
        TypeNameCase { "otherLanguage", "fr", UserType::Fabricator, "Dealer / installer" },
        TypeNameCase { "empty", "", UserType::Professional, "Professional" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UserTypeCards, KeepTheirOrderWireNamesAndBenefitCounts)
{
    QStringList wireNames;
    QList<qsizetype> benefitCounts;
    // Both lists are filled in the same pass, so equal positions belong to the same type:
    // fabricator has 6 benefits, professional 3 and homeowner 2. Reordering kUserTypes breaks both
    // comparisons.
    for (const UserType type : kUserTypes) {
        wireNames << UserTypeExtension::wireName(type);
        benefitCounts << UserTypeExtension::benefits(type).size();
    }
    EXPECT_EQ(wireNames, (QStringList { u"fabricator"_s, u"professional"_s, u"homeowner"_s }));
    EXPECT_EQ(benefitCounts, (QList<qsizetype> { 6, 3, 2 }));
    EXPECT_EQ(UserTypeExtension::benefits(UserType::Homeowner).constLast(),
        u"Follow your project in the portal"_s);
}

} // namespace
