/*
 * Checks how possible duplicate clients are found, from single names up to ranked lists. Names are
 * first folded to lower-case words with single blanks, a folded candidate is then scored against a
 * folded query, and the ranking sorts by that score. The table-driven suites cover folding and
 * scoring alone, so a failing ranking test can be traced to the step below it. The exact search
 * and the subtitle are tested on whole clients.
 */
#include "presentation/common/clients/client_duplicates.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Without an id the name doubles as one, so clients with different names also differ by id.
Client named(const QString &name, const QString &id = {})
{
    Client client;
    client.id = id.isEmpty() ? name : id;
    client.name = name;
    return client;
}

QStringList namesOf(const QList<Client> &clients)
{
    QStringList names;
    for (const Client &client : clients)
        names.append(client.name);
    return names;
}

struct FoldCase {
    const char *name;
    QString text;
    QString folded;
};

class ClientNameFolding : public testing::TestWithParam<FoldCase> { };

TEST_P(ClientNameFolding, FoldsAsAgreed)
{
    EXPECT_EQ(normalizeClientName(GetParam().text), GetParam().folded);
}

// In "  João & Márcia " the ampersand turns into a blank, the run of blanks shrinks to one and the
// ends are trimmed, which leaves "joão márcia".
INSTANTIATE_TEST_SUITE_P(Names, ClientNameFolding,
    testing::Values(FoldCase { "punctuationBecomesBlanks", u"Blue Oak Kitchens, LLC"_s,
                        u"blue oak kitchens llc"_s },
        FoldCase { "runsOfBlanksBecomeOne", u"Casa-Nova  Homes"_s, u"casa nova homes"_s },
        FoldCase { "onlyPunctuationIsEmpty", u"***"_s, QString() },
        FoldCase { "accentedLettersStay", u"  João & Márcia "_s, u"joão márcia"_s },
        FoldCase { "digitsStay", u"Unit #42"_s, u"unit 42"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct DuplicateScoreCase {
    const char *name;
    QString candidate;
    QString query;
    int score;
};

class ClientMatchScores : public testing::TestWithParam<DuplicateScoreCase> { };

TEST_P(ClientMatchScores, ScoresTheFirstRuleThatHolds)
{
    EXPECT_EQ(clientMatchScore(GetParam().candidate, GetParam().query), GetParam().score);
}

// A lower score is a closer match, and 4 means that no rule held. "lakeview homes" and "lake view
// homes" get 4 because the inner blank keeps either from containing the other.
INSTANTIATE_TEST_SUITE_P(Scores, ClientMatchScores,
    testing::Values(DuplicateScoreCase { "equal", u"oak"_s, u"oak"_s, 0 },
        DuplicateScoreCase { "startsWith", u"oakwood"_s, u"oak"_s, 1 },
        DuplicateScoreCase { "contains", u"red oak"_s, u"oak"_s, 2 },
        DuplicateScoreCase { "containedInQuery", u"blue oak"_s, u"blue oak kitchens llc"_s, 3 },
        DuplicateScoreCase {
            "joinedWordsDoNotMatch", u"lakeview homes"_s, u"lake view homes"_s, 4 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientDuplicateRanking, ClosestFirstThenByNameAndEmptyNamesNever)
{
    // Against "oak", Oak scores 0, Oakwood 1, and both Blue Oak Kitchens and Red Oak 2, so their
    // names decide. Pine is dropped as no match. "***" folds to an empty name, which any query
    // would contain, so it has to be excluded on its own.
    const QList<Client> clients { named(u"Red Oak"_s), named(u"Oakwood"_s), named(u"***"_s),
        named(u"Blue Oak Kitchens"_s), named(u"Oak"_s), named(u"Pine"_s) };
    EXPECT_EQ(namesOf(rankDuplicateClients(clients, u"oak"_s)),
        (QStringList { u"Oak"_s, u"Oakwood"_s, u"Blue Oak Kitchens"_s, u"Red Oak"_s }));
}

TEST(ClientDuplicateRanking, AQueryShorterThanTwoFindsNothing)
{
    const QList<Client> clients { named(u"A"_s), named(u"Ab"_s) };
    EXPECT_TRUE(rankDuplicateClients(clients, u"a"_s).isEmpty());
    // "!!" has two characters but folds to nothing, so the length before folding cannot decide.
    EXPECT_TRUE(rankDuplicateClients(clients, u"!!"_s).isEmpty());
}

TEST(ClientDuplicateRanking, ExactMatchesAreThoseOfTheSameFoldedName)
{
    // The first and last names fold to "oak inc", as the query does once its full stop is gone.
    // They come back in the order given.
    const QList<Client> candidates { named(u"Oak, Inc"_s), named(u"Oakwood"_s),
        named(u"OAK inc"_s) };
    EXPECT_EQ(namesOf(exactDuplicateClients(candidates, u"oak inc."_s)),
        (QStringList { u"Oak, Inc"_s, u"OAK inc"_s }));
}

TEST(ClientDuplicateSubtitle, JoinsWhatIsGivenAndLeavesOutTheEmpty)
{
    Client client = named(u"Ann"_s);
    EXPECT_EQ(duplicateClientSubtitle(client), std::nullopt);
    client.email = u"ann@example.com"_s;
    client.phone = QString();
    client.city = u"Porto"_s;
    // The null phone is skipped together with its separator, so one bullet joins the two parts
    // left.
    EXPECT_EQ(duplicateClientSubtitle(client), u"ann@example.com • Porto"_s);
}

} // namespace
