/*
 * Finds accounts by name, ignoring case: one unambiguous account for a typed name, or all accounts
 * that fit a search.
 */
#include "presentation/common/clients/account_matching.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kShortestTypedName = 3;

// Hands `test` the trimmed, lower-case name; a second match makes the result empty.
template <typename Test> std::optional<Account> onlyOne(const QList<Account> &accounts, Test test)
{
    std::optional<Account> found;
    for (const Account &account : accounts) {
        if (!test(account.name.trimmed().toLower()))
            continue;
        if (found)
            return std::nullopt;
        found = account;
    }
    return found;
}

} // namespace

std::optional<Account> accountMatchingTypedName(
    const QList<Account> &accounts, const QString &typed)
{
    const QString text = typed.trimmed().toLower();
    if (text.size() < kShortestTypedName)
        return std::nullopt;
    // Equality goes first so that "ann" picks "Ann" even when "Anna" exists, which the prefix test
    // alone would find ambiguous.
    if (auto equal = onlyOne(accounts, [&text](const QString &name) { return name == text; }))
        return equal;
    return onlyOne(accounts, [&text](const QString &name) { return name.startsWith(text); });
}

QList<Account> accountsMatchingSearch(const QList<Account> &accounts, const QString &search)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList words = search.toLower().split(blanks, Qt::SkipEmptyParts);
    QList<Account> listed;
    for (const Account &account : accounts) {
        const QString name = account.name.toLower();
        // Words may match anywhere and in any order: "smi jo" finds "John Smith". A blank search
        // has no words and lists every account.
        if (std::all_of(words.cbegin(), words.cend(),
                [&name](const QString &word) { return name.contains(word); }))
            listed.append(account);
    }
    return listed;
}
