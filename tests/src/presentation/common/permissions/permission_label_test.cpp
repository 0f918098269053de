/*
 * Checks how a permission key becomes a text for the user, in three languages and inside the
 * message for a denied permission. Single keys are tested by a table, while a walk over the whole
 * catalog looks for permissions without a translation.
 */
#include "presentation/common/permissions/permission_label.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "data/models/identity/permission_catalog.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PermissionLabelCase {
    const char *name;
    const char *language;
    QString key;
    QString label;
};

class PermissionLabel : public testing::TestWithParam<PermissionLabelCase> { };

TEST_P(PermissionLabel, NamesThePermissionInTheUsersLanguage)
{
    const PermissionLabelCase &c = GetParam();
    EXPECT_EQ(
        permissionLabelForKey(AppLocalizations(QString::fromLatin1(c.language)), c.key), c.label);
}

// A key without a permission comes back unchanged, as "labs.beta" does in Portuguese. The title of
// a group is treated the same way, because only permissions are looked up.
INSTANTIATE_TEST_SUITE_P(Keys, PermissionLabel,
    testing::Values(
        PermissionLabelCase { "english", "en", u"crm.view_clients"_s, u"View clients and leads"_s },
        PermissionLabelCase {
            "portuguese", "pt", u"crm.view_clients"_s, u"Ver clientes e leads"_s },
        PermissionLabelCase { "spanish", "es", u"crm.view_clients"_s, u"Ver clientes y leads"_s },
        PermissionLabelCase { "unknownKeyStandsForItself", "pt", u"labs.beta"_s, u"labs.beta"_s },
        PermissionLabelCase { "groupTitleIsNoPermission", "en", u"CRM"_s, u"CRM"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Every built-in permission has a text of its own in each language: a permission whose message
// the lookup misses would fall back to English.
TEST(PermissionLabelCoverage, EveryBuiltInPermissionIsTranslated)
{
    for (const TeamPermissionGroup &group : TeamPermissionGroup::groups()) {
        for (const TeamPermissionDef &permission : group.permissions) {
            for (const char *language : { "pt", "es" }) {
                // A text that differs from the catalog's own label counts as translated. A
                // translation spelled exactly like that label would therefore fail here as well.
                EXPECT_NE(permissionLabelForKey(
                              AppLocalizations(QString::fromLatin1(language)), permission.key),
                    permission.label)
                    << permission.key.toStdString() << " in " << language;
            }
        }
    }
}

TEST(PermissionLabelCoverage, APermissionDeniedMessageNamesThePermission)
{
    // Wraps the exception in a pointer without throwing it, which is the form the message function
    // takes.
    const auto denied
        = std::make_exception_ptr(PermissionDeniedException(u"x"_s, u"invoices.view"_s));
    // The lookup is passed in as a function, and the message quotes what it returns: "View
    // invoices" for the key invoices.view, not the key or the exception's own text "x".
    EXPECT_EQ(apiErrorUserMessage(denied, AppLocalizations(u"en"_s), permissionLabelForKey),
        u"Missing permission: \"View invoices\". Ask your company administrator to enable it "
        u"under Settings → Team."_s);
}

} // namespace
