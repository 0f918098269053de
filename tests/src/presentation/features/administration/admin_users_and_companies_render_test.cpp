/*
 * Draws the users list, the question before an impersonation, the companies list and a company's
 * detail in three languages and two window widths. SetUp signs in a scripted operator and scripts
 * the replies, choosing long names and missing fields that strain the layout. The test then opens
 * each page, waits until its expected widgets are visible, and only then hands it to render, so
 * that no half-loaded page is judged.
 */
#include "admin_state_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/administration/admin_companies/company_card.h"

#include "support/wait.h"

#include "ui/buttons/icon_button.h"
#include "ui/list_tile.h"

#include <QApplication>
#include <QDialog>

using namespace Qt::StringLiterals;

namespace adminlistsrendertest {

using adminliststest::adminPage;
using adminliststest::Json;
using adminliststest::userRow;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The number of scripted rows is tied to the test below, which waits for exactly 8 user tiles and
// 2 company cards; a row added here has to be counted there too.
class AdminListsRender : public adminliststest::AdminListsTest {
protected:
    void SetUp() override
    {
        Json user = authtest::userJson(false);
        // Without this the route check in openAsOperator would not let the user reach the pages.
        user["is_admin"] = true;
        signInScriptedAs(user, Json::object());
        Json users = Json::array();
        // A long name here and a long company name on the next row show whether the tiles cope
        // with text wider than the narrow window allows.
        users.push_back(userRow("41", "João Araújo da Conceição Albuquerque"));
        Json rosa = userRow("40", "Rosa Peña");
        rosa["company_name"] = "Cozinhas Peña y Hermanos, Sociedad Limitada";
        rosa["last_login_at"] = "2026-12-31T18:45:00.000Z";
        users.push_back(rosa);
        // Six plain rows join the two above, which gives the 8 tiles the test waits for.
        for (int i = 1; i <= 6; ++i)
            users.push_back(userRow(std::to_string(i), "Instalador Nº " + std::to_string(i)));
        server.script("GET", u"/api/v1/admin/users"_s, adminPage(users, std::pair { 1, 1 }));
        Json companies = Json::array();
        companies.push_back(Json { { "id", "9" }, { "name", "Marcenaria São Jorge & Filhos" },
            { "email", "contato@saojorge.com.br" }, { "city", "Porto Alegre" }, { "state", "RS" },
            { "country", "BR" }, { "team_members_count", 12 },
            { "created_at", "2026-03-14T09:00:00.000Z" } });
        // Has no email, state or creation date, so one card is drawn with gaps next to a complete
        // one.
        companies.push_back(Json { { "id", "10" }, { "name", "Cozinhas Peña" },
            { "city", "Sevilla" }, { "country", "ES" }, { "team_members_count", 3 } });
        server.script(
            "GET", u"/api/v1/admin/companies"_s, adminPage(companies, std::pair { 1, 1 }));
        // The two members come in different shapes: the owner's name and email sit in a nested
        // `user`, the designer's directly in the member, without a last sign-in.
        server.script("GET", u"/api/v1/admin/companies/9"_s,
            ScriptedReply::json(200,
                Json { { "data",
                    { { "company",
                          { { "name", "Marcenaria São Jorge & Filhos" },
                              { "email", "contato@saojorge.com.br" }, { "phone", "51999887766" },
                              { "city", "Porto Alegre" }, { "state", "RS" }, { "country", "BR" },
                              { "is_verified", true },
                              { "created_at", "2026-03-14T09:00:00.000Z" } } },
                        { "team_members",
                            { { { "role", "owner" },
                                  { "user",
                                      { { "name", "João Araújo" },
                                          { "email", "joao@saojorge.com.br" },
                                          { "last_login_at", "2026-12-30T11:00:00.000Z" } } } },
                                { { "role", "designer" }, { "name", "Lúcia Ferreira" },
                                    { "email", "lucia@saojorge.com.br" } } } },
                        { "stats",
                            { { "clients_count", 1284 }, { "projects_count", 317 },
                                { "quotes_count", 2045 } } } } } }));
    }
};

// Both lists, the detail and the question before impersonating, in every language at the wide
// and the narrow width, light and dark.
TEST_F(AdminListsRender, PagesAreReadableInEveryLanguageAndWidth)
{
    iconsJudged = true;
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    // Three languages times two widths make six rounds of four pictures each, 24 in all.
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 720), QSize(500, 720) }) {
            // Keeps the pictures apart by language and width, as in "pt_BR-500".
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            // Deletes the previous window and builds a new one, so no widget pointer may be
            // carried over from an earlier page or round.
            openAsOperator(locationOf(routeids::adminUsers), locale, size);
            ASSERT_TRUE(
                waitUntil([&] { return shown<ui::ListTile>(u"adminUserTile_"_s).size() == 8; }));
            render(u"admin-users-"_s + suffix);

            auto *impersonate = shownOne<ui::IconButton>(u"adminUserImpersonate_40"_s);
            ASSERT_NE(impersonate, nullptr);
            click(impersonate);
            // The click returns while the question is still open. It is looked up as the active
            // modal widget, since it is a window of its own and not part of the page.
            ConfirmationDialogView *question = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                question
                    = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
                return question != nullptr;
            }));
            render(u"admin-impersonate-confirm-"_s + suffix, question);
            // Declining keeps the operator's session for the pages that follow. The wait makes
            // sure the question is gone before the next page replaces the window.
            question->reject();
            ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));

            openAsOperator(locationOf(routeids::adminCompanies), locale, size);
            ASSERT_TRUE(
                waitUntil([&] { return shown<CompanyCard>(u"adminCompanyCard_"_s).size() == 2; }));
            render(u"admin-companies-"_s + suffix);

            // Company 9 is the one whose detail is scripted; the other card has no reply behind
            // it.
            click(shownOne<CompanyCard>(u"adminCompanyCard_9"_s));
            ASSERT_NE(shownOne<QWidget>(u"adminCompanyStats"_s), nullptr);
            render(u"admin-company-detail-"_s + suffix);
        }
    }
}

} // namespace adminlistsrendertest
