/*
 * Sends JSON bodies to the account, session and preference paths and checks that good ones are
 * taken and bad ones refused. A table row carries the method, path, body and expected outcome, and
 * one parameterised test runs them through the base class's expectAnswer(). A new case is
 * therefore a new row and needs no new code. The rows for accepted bodies stand first, the refused
 * ones after them.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;

namespace accountbodiestest {

// Ann, who owns Oak, writes her account, her settings and her preferences.
class AccountBodies : public backendtest::BodyTable<AccountBodies> { };

// One test serves both outcomes because the row says which to expect: a null last value stands for
// a body that is taken, a text for the member a refusal must name.
TEST_P(AccountBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// A refused member inside a list is named by its dotted path with a zero-based index: for
// {"tabs":[{"route":5}]} that is tabs.0.route. Adjacent raw literals join into one JSON text, so a
// long body may be split at any point. The row's name becomes part of the test's name, so it must
// be unique in the table and made of letters and digits. WeekSchedule mixes "2" and 3 in
// hidden_user_ids to cover ids sent as text and as numbers.
INSTANTIATE_TEST_SUITE_P(Cases, AccountBodies,
    testing::Values(
        BodyCase { "RegistrationWithTheDevicesSettings", "POST", "/auth/register",
            R"({"name":"Bea","email":"bea@example.com","password":"secret-pass",)"
            R"("password_confirmation":"secret-pass","user_type":"fabricator","locale":"pt-BR",)"
            R"("timezone":"America/Sao_Paulo","currency":"BRL","measurement_unit":"metric"})",
            nullptr },
        BodyCase { "SettingsOfTheDevice", "PUT", "/auth/settings",
            R"({"currency":"USD","theme":"dark","default_counter_depth":25.5,)"
            R"("notification_prefs":{"quotes":{"email":true,"push":false}}})",
            nullptr },
        BodyCase { "Profile", "PUT", "/auth/profile",
            R"({"name":"Ann Oak","email":"ann@example.com","phone":"+1 555 0100","avatar":null})",
            nullptr },
        BodyCase {
            "UserType", "PUT", "/auth/user-type", R"({"user_type":"professional"})", nullptr },
        BodyCase { "SessionOfTheApplication", "POST", "/sessions/start",
            R"({"platform":"windows","device_name":null,"app_version":"1.4.2"})", nullptr },
        BodyCase { "WeekSchedule", "PUT", "/me/preferences/week-schedule",
            R"({"hidden_user_ids":["2",3],"view_mode":"day",)"
            R"("presets":[{"name":"Installers","user_ids":[2,3]}]})",
            nullptr },
        BodyCase { "WorkspaceTabs", "PUT", "/me/preferences/workspace-tabs",
            R"({"tabs":[{"route":"/projects","label":null},{"route":"/quotes","label":"Q"}]})",
            nullptr },
        BodyCase { "CardFields", "PUT", "/me/preferences/kanban-card",
            R"({"fields":[{"key":"code","visible":false}]})", nullptr },
        BodyCase { "CurrencyAsAFlag", "PUT", "/auth/settings", R"({"currency":true})", "currency" },
        BodyCase {
            "CurrencyAsAnObject", "PUT", "/auth/settings", R"({"currency":{}})", "currency" },
        BodyCase { "CurrencyPastItsLength", "PUT", "/auth/settings",
            R"({"currency":"USDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUSDUS"})",
            "currency" },
        BodyCase { "NotificationPreferencesAsText", "PUT", "/auth/settings",
            R"({"notification_prefs":"all"})", "notification_prefs" },
        BodyCase { "SettingOfNoPage", "PUT", "/auth/settings", R"({"is_admin":true})", "is_admin" },
        BodyCase { "SessionWithAMemberOfItsOwn", "POST", "/sessions/start",
            R"({"platform":"windows","pid":4242})", "pid" },
        BodyCase { "WeekScheduleInAViewOfNoPage", "PUT", "/me/preferences/week-schedule",
            R"({"view_mode":"month"})", "view_mode" },
        BodyCase { "HiddenUsersAsText", "PUT", "/me/preferences/week-schedule",
            R"({"hidden_user_ids":"all"})", "hidden_user_ids" },
        BodyCase { "TabOfNoRoute", "PUT", "/me/preferences/workspace-tabs",
            R"({"tabs":[{"route":5}]})", "tabs.0.route" },
        BodyCase { "CardFieldOfANumberKey", "PUT", "/me/preferences/kanban-card",
            R"({"fields":[{"key":5}]})", "fields.0.key" },
        BodyCase {
            "LogoutWithAMember", "POST", "/auth/logout", R"({"everywhere":true})", "everywhere" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace accountbodiestest
