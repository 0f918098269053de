/*
 * Holds the department form's decisions that need no widget: the frame for a window width, the
 * texts for a role and the numeric id of a role. The functions keep no state and answer malformed
 * role data with fallback values.
 */
#include "presentation/features/settings/company/departments/department_form_rules.h"

#include "core/utils/json/json_qstring.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/permissions_roles_stages.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

// Tests the widest limit first, so each later test only sees narrower windows. A width of 899
// fails the first two and gets 680 in two columns; 599 falls through to 400 in one.
DepartmentFormFrame departmentFormFrame(int windowWidth)
{
    if (windowWidth >= 1200)
        return { 960, true };
    if (windowWidth >= 900)
        return { 840, true };
    if (windowWidth >= 600)
        return { 680, true };
    return { 400, false };
}

DepartmentRoleText departmentRoleText(
    const AppLocalizations &l10n, const nlohmann::ordered_json &role)
{
    // A missing or non-string name becomes an empty string, which matches no built-in role and
    // ends up as an empty title.
    const auto name = role.find("name");
    const QString received
        = name != role.end() && name->is_string() ? name->get<QString>() : QString();
    // Only the comparison is lowercased: "Owner" matches the built-in role, while a custom "Night
    // Shift" keeps its capitals in the title below.
    const QString key = received.toLower();
    if (key == u"owner"_s)
        return { texts::ownerRole(l10n), texts::roleOwnerDescription(l10n) };
    if (key == u"admin"_s)
        return { texts::adminRole(l10n), texts::roleAdminDescription(l10n) };
    if (key == u"member"_s)
        return { texts::member(l10n), texts::roleMemberDescription(l10n) };
    if (key == u"fabricator"_s)
        return { texts::roleFabricator(l10n), texts::roleFabricatorDescription(l10n) };
    if (key == u"sales"_s)
        return { texts::roleSales(l10n), texts::roleSalesDescription(l10n) };
    if (key == u"finance"_s)
        return { texts::roleFinance(l10n), texts::roleFinanceDescription(l10n) };
    const auto description = role.find("description");
    if (description != role.end() && description->is_string())
        return { received, description->get<QString>() };
    return { received, std::nullopt };
}

// Accepts an integer or a string holding one: 7 and "7" both give 7. A fraction, null, "7a" or a
// string beyond the range of int gives 0, so 0 can't serve as a real role id.
int departmentRoleId(const nlohmann::ordered_json &id)
{
    if (id.is_number_integer())
        return int(id.get<qint64>());
    if (!id.is_string())
        return 0;
    bool read = false;
    const int value = id.get<QString>().toInt(&read);
    return read ? value : 0;
}
