/*
 * Checks which accounts a filter keeps, by running it over three fixed accounts and comparing the
 * ids that remain, in order.
 */
#include "presentation/features/clients/accounts/accounts_filter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace accountsfiltertest {

Account account(const QString &id, const QString &name)
{
    Account made;
    made.id = id;
    made.name = name;
    return made;
}

// Oak: builder, active, with every searched field; Elm: a company-made type, inactive;
// Ash: neither type nor status and nothing but its name.
QList<Account> accounts()
{
    // The ids 1, 2 and 3 follow the list order, and the cases name the accounts by them.
    Account oak = account(u"1"_s, u"Oak Homes"_s);
    oak.type = u"builder"_s;
    oak.status = u"active"_s;
    oak.email = u"Office@OakHomes.com"_s;
    // The phone keeps its punctuation because the cases search it exactly as stored.
    oak.phone = u"(555) 010-2233"_s;
    oak.taxId = u"TX-77A"_s;
    oak.city = u"Porto Alegre"_s;
    Account elm = account(u"2"_s, u"Elm Studio"_s);
    elm.type = u"kitchen-studio"_s;
    elm.status = u"inactive"_s;
    elm.city = u"Lisbon"_s;
    return { oak, elm, account(u"3"_s, u"Ash"_s) };
}

// `ids` lists the accounts expected to remain, in list order; an empty list means that none
// matches.
struct FilterCase {
    const char *name;
    AccountsFilter filter;
    QStringList ids;
};

class AccountsFiltering : public testing::TestWithParam<FilterCase> { };

TEST_P(AccountsFiltering, KeepsTheAccountsInTheirOrder)
{
    const FilterCase &c = GetParam();
    QStringList ids;
    for (const Account &kept : filterAccounts(accounts(), c.filter))
        ids.append(kept.id);
    EXPECT_EQ(ids, c.ids);
}

// A search is a piece of text looked up regardless of case but otherwise literally. "010-22"
// occurs in "(555) 010-2233", while "5550102233" does not because of the punctuation. Spaces count
// too: " alegre" lies inside "Porto Alegre", but nothing has a space before "oak". Criteria must
// all hold: "builder" leaves account 1 and "lisbon" account 2, so together they leave none. Ash
// has no status and drops out under either status filter.
INSTANTIATE_TEST_SUITE_P(Accounts, AccountsFiltering,
    testing::Values(FilterCase { "nothing", {}, { u"1"_s, u"2"_s, u"3"_s } },
        FilterCase { "capitalsFindLowerCaseName", { .search = u"OAK H"_s }, { u"1"_s } },
        FilterCase { "emailAnyCase", { .search = u"office@oak"_s }, { u"1"_s } },
        FilterCase { "phoneAsStored", { .search = u"010-22"_s }, { u"1"_s } },
        FilterCase { "phoneDigitsNotInStoredForm", { .search = u"5550102233"_s }, {} },
        FilterCase { "taxIdAnyCase", { .search = u"tx-77a"_s }, { u"1"_s } },
        FilterCase { "city", { .search = u"lisb"_s }, { u"2"_s } },
        FilterCase { "leadingSpaceIsKept", { .search = u" alegre"_s }, { u"1"_s } },
        FilterCase { "leadingSpaceMatchesNoStart", { .search = u" oak"_s }, {} },
        FilterCase { "builtinType", { .type = u"builder"_s }, { u"1"_s } },
        FilterCase { "companyType", { .type = u"kitchen-studio"_s }, { u"2"_s } },
        FilterCase { "activeLeavesOutNoStatus", { .status = u"active"_s }, { u"1"_s } },
        FilterCase { "inactiveLeavesOutNoStatus", { .status = u"inactive"_s }, { u"2"_s } },
        FilterCase { "typeAndSearchBoth", { .type = u"builder"_s, .search = u"lisbon"_s }, {} },
        FilterCase {
            "typeAndStatusBoth", { .type = u"kitchen-studio"_s, .status = u"active"_s }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace accountsfiltertest
