/*
 * Checks the operator's list of companies and the page of a single company, first through small
 * rules called directly and then on the screens. The fixture registers shops, and the tests type,
 * tap chips and click cards as a user would, then read the outcome from the widgets shown. The
 * list changes some time after each action, so the tests wait for the expected cards before they
 * take the next step or look up a card.
 */
#include "admin_state_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/administration/admin_companies/admin_companies_screen.h"
#include "presentation/features/administration/admin_companies/admin_company_detail_screen.h"
#include "presentation/features/administration/admin_companies/company_badge.h"
#include "presentation/features/administration/admin_companies/company_card.h"

#include "support/wait.h"

#include "ui/buttons/chip.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace admincompaniesscreentest {

using adminliststest::Json;
using testsupport::waitUntil;

// The state wins over the country, which steps in only when there is no state: with RS and BR the
// place ends in RS, without a state in ES. A missing city gives no place, whatever else is known.
TEST(AdminCompanyPlace, NeedsACityAndFallsBackFromStateToCountry)
{
    const std::optional<QString> none;
    for (const auto &[city, state, country, expected] :
        std::vector<std::tuple<std::optional<QString>, std::optional<QString>,
            std::optional<QString>, std::optional<QString>>> {
            { u"Porto Alegre"_s, u"RS"_s, u"BR"_s, u"Porto Alegre, RS"_s },
            { u"Sevilla"_s, none, u"ES"_s, u"Sevilla, ES"_s },
            { u"Curitiba"_s, none, none, u"Curitiba, "_s }, { none, u"RS"_s, u"BR"_s, none } })
        EXPECT_EQ(companyPlaceText(city, state, country), expected);
}

// The empty status stands for every company. A tap on another chip takes that chip's status, and a
// tap on the chip in force gives the empty one.
TEST(AdminCompanyFilter, TappingTheSelectedChipGoesBackToEveryCompany)
{
    for (const auto &[current, tapped, expected] :
        std::vector<std::tuple<QString, QString, QString>> {
            { QString(), u"verified"_s, u"verified"_s },
            { u"verified"_s, u"verified"_s, QString() },
            { u"verified"_s, u"pending"_s, u"pending"_s }, { u"pending"_s, QString(), QString() } })
        EXPECT_EQ(AdminCompaniesScreen::statusAfterTap(current, tapped), expected);
}

TEST(AdminCompanyMember, IsReadFromItsUserOrElseFromTheRow)
{
    // The outer row has no name of its own, so reading the name from it instead of from its user
    // would give an empty string and fail.
    const Json withUser { { "role", "owner" }, { "user", { { "name", "Rosa Peña" } } } };
    const Json flat { { "role", "sales" }, { "name", "Lucía Gómez" } };
    EXPECT_EQ(AdminCompanyDetailScreen::memberPerson(withUser).value("name", ""), "Rosa Peña");
    EXPECT_EQ(AdminCompanyDetailScreen::memberPerson(flat).value("name", ""), "Lucía Gómez");
}

class AdminCompaniesScreenTest : public adminliststest::AdminListsTest {
protected:
    /// Rita the operator and sixteen shops, each with its owner: two pages of companies.
    void seedShops()
    {
        // ASSERT macros leave only the function they stand in, so callers wrap seedShops() in the
        // same macro to stop as well.
        ASSERT_NO_FATAL_FAILURE(signInAsOperator());
        registerShopUser("Rosa Peña", "rosa@cozinhaspena.es", "Cozinhas Peña");
        registerShopUser("João Araújo", "joao@saojorge.com.br", "Marcenaria São Jorge");
        // 14 more make 16 shops, one beyond the 15 cards of a first page, so the last one needs a
        // scroll.
        for (int i = 1; i <= 14; ++i)
            registerShopUser("Dona " + std::to_string(i), "dona" + std::to_string(i) + "@oak.com",
                "Armários Nº " + std::to_string(i));
    }

    QList<CompanyCard *> cards() const { return shown<CompanyCard>(u"adminCompanyCard_"_s); }

    // Names in the order cards() gives them. The tests compare whole lists, so a stray card or
    // another order fails as well.
    QStringList cardNames() const
    {
        QStringList names;
        for (CompanyCard *card : cards())
            names.append(card->findChild<QLabel *>(u"adminCompanyName"_s)->text());
        return names;
    }

    // Null when no card shown has that name. The tests use the result at once, so the card must
    // already be there.
    CompanyCard *card(const QString &name) const
    {
        for (CompanyCard *each : cards())
            if (each->findChild<QLabel *>(u"adminCompanyName"_s)->text() == name)
                return each;
        return nullptr;
    }
};

TEST_F(AdminCompaniesScreenTest, SearchFilterPageAndOpenACompanyWithItsTeamAndCounts)
{
    ASSERT_NO_FATAL_FAILURE(seedShops());
    openAsOperator(locationOf(routeids::adminCompanies));
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 15; })) << cards().size();
    // The list opens with 15 cards, and reaching its end is what loads the sixteenth.
    scrollToEnd(u"adminCompaniesScroll"_s);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 16; })) << cards().size();

    typeInto(u"adminCompaniesSearch"_s, u"Cozinhas"_s);
    ASSERT_TRUE(waitUntil([&] { return cardNames() == QStringList { u"Cozinhas Peña"_s }; }))
        << cardNames().join(u", ").toStdString();
    typeInto(u"adminCompaniesSearch"_s, QString());
    ASSERT_TRUE(waitUntil([&] { return cards().size() >= 15; }));

    // Approving São Jorge makes it the one verified company; the rest wait.
    const QString saoJorge = card(u"Marcenaria São Jorge"_s)->objectName().mid(17);
    // The company's id is the card's object name after the 17 characters of "adminCompanyCard_".
    // The request is awaited, so the approval is in place before the filter asks for verified
    // companies.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/admin/companies/"_s + saoJorge + u"/approval"_s,
                                   Json { { "status", "approved" } }));
    click(shownOne<ui::Chip>(u"adminCompaniesFilter_verified"_s));
    ASSERT_TRUE(waitUntil([&] { return cardNames() == QStringList { u"Marcenaria São Jorge"_s }; }))
        << cardNames().join(u", ").toStdString();
    click(shownOne<ui::Chip>(u"adminCompaniesFilter_pending"_s));
    // 16 - 1 leaves 15, which is also the size of a first page without a filter, so the count
    // alone would not show that the filter took hold; the approved company must be gone too.
    ASSERT_TRUE(waitUntil([&] {
        return cards().size() == 15 && !cardNames().contains(u"Marcenaria São Jorge"_s);
    })) << cardNames().join(u", ").toStdString();
    // The selected chip again: every company.
    click(shownOne<ui::Chip>(u"adminCompaniesFilter_pending"_s));
    EXPECT_TRUE(shownOne<ui::Chip>(u"adminCompaniesFilter_all"_s)->isChecked());

    // Narrowed to one name again, so the card is in the list wherever its page would have put it.
    typeInto(u"adminCompaniesSearch"_s, u"Cozinhas"_s);
    ASSERT_TRUE(waitUntil([&] { return cardNames() == QStringList { u"Cozinhas Peña"_s }; }));
    click(card(u"Cozinhas Peña"_s));
    ASSERT_TRUE(waitUntil(
        [&] { return location().startsWith(routeids::adminCompany.name.toString() + u'/'); }));
    auto *name = shownOne<QLabel>(u"adminCompanyDetailName"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), u"Cozinhas Peña"_s);
    auto *role = shownOne<QLabel>(u"adminCompanyMemberRole"_s);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->text(), u"OWNER"_s);
    // The shop was just registered and the test adds nothing to it, so each count must read 0 and
    // not stay blank.
    for (const char *count : { "clients_count", "projects_count", "quotes_count" }) {
        auto *value = shownOne<QLabel>(u"adminCompanyStatValue_"_s + QLatin1String(count));
        ASSERT_NE(value, nullptr) << count;
        EXPECT_EQ(value->text(), u"0"_s) << count;
    }
}

TEST_F(AdminCompaniesScreenTest, AVisitShowsTheSearchAndFilterItsCardsAnswer)
{
    ASSERT_NO_FATAL_FAILURE(signInAsOperator());
    registerShopUser("Rosa Peña", "rosa@cozinhaspena.es", "Cozinhas Peña");
    registerShopUser("João Araújo", "joao@saojorge.com.br", "Marcenaria São Jorge");
    openAsOperator(locationOf(routeids::adminCompanies));
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 2; })) << cards().size();
    // Neither shop is approved, so this filter keeps both, and it is the search that narrows the
    // list to one.
    click(shownOne<ui::Chip>(u"adminCompaniesFilter_pending"_s));
    typeInto(u"adminCompaniesSearch"_s, u"Cozinhas"_s);
    ASSERT_TRUE(waitUntil([&] { return cardNames() == QStringList { u"Cozinhas Peña"_s }; }));

    appRouter->go(locationOf(routeids::backoffice));
    // Without this wait the second go() could run before the companies screen was left, and
    // nothing would show that the search outlives the visit.
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::backoffice); }));
    appRouter->go(locationOf(routeids::adminCompanies));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::adminCompanies); }));
    auto *field = shownOne<QWidget>(u"adminCompaniesSearch"_s);
    ASSERT_NE(field, nullptr);
    // The field and chips are read without waiting, so they must show the kept search and filter
    // as soon as the screen is back; only the cards may come later.
    EXPECT_EQ(field->findChild<QLineEdit *>()->text(), u"Cozinhas"_s);
    EXPECT_TRUE(shownOne<ui::Chip>(u"adminCompaniesFilter_pending"_s)->isChecked());
    EXPECT_FALSE(shownOne<ui::Chip>(u"adminCompaniesFilter_all"_s)->isChecked());
    EXPECT_TRUE(waitUntil([&] { return cardNames() == QStringList { u"Cozinhas Peña"_s }; }))
        << cardNames().join(u", ").toStdString();
}

TEST_F(AdminCompaniesScreenTest, AnUnknownCompanyIsAnErrorWithRetry)
{
    ASSERT_NO_FATAL_FAILURE(signInAsOperator());
    // This test registers no shop, so the id 9999 belongs to no company and the page has nothing
    // to load.
    openAsOperator(locationOf(routeids::adminCompany, { { u"companyId", u"9999"_s } }));
    auto *error = shownOne<QWidget>(u"adminCompanyDetailError"_s);
    ASSERT_NE(error, nullptr);
    // The button inside the error is the way to retry; it is looked up by type, so its text can
    // change.
    EXPECT_NE(error->findChild<QAbstractButton *>(), nullptr);
}

} // namespace admincompaniesscreentest
