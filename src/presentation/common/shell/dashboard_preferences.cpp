/*
 * Turns the raw values of the preferences store into a DashboardPreferences and offers the list
 * operations the cards need. Reading goes key by key: typed helpers try the forms a value may
 * have, and the list helpers then drop unknown cards and repeats. Cards are stored by name and
 * handled by enum value, with one name table linking the two. Nothing here writes to the store.
 */
#include "presentation/common/shell/dashboard_preferences.h"

#include "prefs/preferences.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The position of a name is the number of its DashboardCardId, so both lists must keep the same
// order and length: "kanban" at index 2 is DashboardCardId::kanban. The names are also what the
// store holds, so renaming one makes its stored entries unknown.
constexpr std::array kCardNames { "kpiCards", "pendingActions", "kanban", "myTasks", "todaysAgenda",
    "upcomingDeadlines", "recentQuotes", "overdueInvoices", "recentPayments" };

// Each getter throws for a value of another type, so the kinds are tried in turn.
template <typename T, typename Getter>
std::optional<T> storedAs(const prefs::Preferences &store, const QString &key, Getter getter)
{
    try {
        return (store.*getter)(key);
    } catch (const prefs::TypeMismatch &) {
        return std::nullopt;
    }
}

// A text key also accepts the older list form, whose items are joined with ",".
std::optional<QString> storedTextOrList(const prefs::Preferences &store, const QString &key)
{
    if (auto text = storedAs<QString>(store, key, &prefs::Preferences::getString))
        return text;
    if (auto list = storedAs<QStringList>(store, key, &prefs::Preferences::getStringList))
        return list->join(u',');
    return std::nullopt;
}

// A flag may also be stored as text in any letter case: "TRUE" gives true, while "yes" gives the
// fallback.
bool storedFlag(const prefs::Preferences &store, const QString &key, bool fallback)
{
    if (auto flag = storedAs<bool>(store, key, &prefs::Preferences::getBool))
        return *flag;
    if (auto text = storedAs<QString>(store, key, &prefs::Preferences::getString)) {
        if (text->compare(u"true"_s, Qt::CaseInsensitive) == 0)
            return true;
        if (text->compare(u"false"_s, Qt::CaseInsensitive) == 0)
            return false;
    }
    return fallback;
}

// A stored 4.9 gives 4 and the text "7" gives 7; the text "7.5" or a non-finite number gives the
// fallback.
int storedCount(const prefs::Preferences &store, const QString &key, int fallback)
{
    if (auto whole = storedAs<qint64>(store, key, &prefs::Preferences::getInt))
        return int(*whole);
    if (auto real = storedAs<double>(store, key, &prefs::Preferences::getDouble))
        return std::isfinite(*real) ? int(std::trunc(*real)) : fallback;
    if (auto text = storedAs<QString>(store, key, &prefs::Preferences::getString)) {
        bool ok = false;
        const int parsed = text->toInt(&ok);
        return ok ? parsed : fallback;
    }
    return fallback;
}

// "kanban,foo,kanban,myTasks" gives kanban and myTasks. An empty text splits into one empty piece,
// which names no card, so the list stays empty.
QList<DashboardCardId> cardsNamedIn(const QString &text)
{
    QList<DashboardCardId> cards;
    for (const QString &piece : text.split(u',')) {
        const auto card = dashboardCardNamed(piece);
        if (card && !cards.contains(*card))
            cards.append(*card);
    }
    return cards;
}

QList<DashboardCardId> storedCardOrder(const prefs::Preferences &store)
{
    const auto text = storedTextOrList(store, dashboardprefs::kCardOrderKey);
    if (!text || text->isEmpty())
        return defaultDashboardCardOrder();
    QList<DashboardCardId> order = cardsNamedIn(*text);
    // Cards the stored text does not name go to the end in default order, so each card appears
    // once: "myTasks,kanban" becomes myTasks, kanban, kpiCards, pendingActions and the rest.
    for (DashboardCardId card : defaultDashboardCardOrder()) {
        if (!order.contains(card))
            order.append(card);
    }
    return order;
}

QStringList storedSections(const prefs::Preferences &store)
{
    const auto text = storedTextOrList(store, dashboardprefs::kCollapsedSectionsKey);
    if (!text)
        return {};
    QStringList sections;
    // Without SkipEmptyParts an empty text would yield one section with an empty name.
    for (const QString &piece : text->split(u',', Qt::SkipEmptyParts)) {
        if (!sections.contains(piece))
            sections.append(piece);
    }
    return sections;
}

} // namespace

QString dashboardCardName(DashboardCardId card)
{
    return QString::fromLatin1(kCardNames.at(std::size_t(card)));
}

std::optional<DashboardCardId> dashboardCardNamed(const QString &name)
{
    for (std::size_t index = 0; index < kCardNames.size(); ++index) {
        if (name == QLatin1StringView(kCardNames[index]))
            return DashboardCardId(index);
    }
    return std::nullopt;
}

QList<DashboardCardId> defaultDashboardCardOrder()
{
    QList<DashboardCardId> order;
    for (std::size_t index = 0; index < kCardNames.size(); ++index)
        order.append(DashboardCardId(index));
    return order;
}

// An optional that holds an empty list still counts as a change, which is how a reset clears the
// collapsed cards; only an unset one keeps the present value.
DashboardPreferences DashboardPreferences::copyWith(const Changes &changes) const
{
    DashboardPreferences copy = *this;
    copy.maxProjectsPerStage = changes.maxProjectsPerStage.value_or(maxProjectsPerStage);
    copy.viewMode = changes.viewMode.value_or(viewMode);
    copy.sidebarCollapsed = changes.sidebarCollapsed.value_or(sidebarCollapsed);
    copy.sidebarMonochrome = changes.sidebarMonochrome.value_or(sidebarMonochrome);
    copy.cardOrder = changes.cardOrder.value_or(cardOrder);
    copy.collapsedCards = changes.collapsedCards.value_or(collapsedCards);
    copy.collapsedSections = changes.collapsedSections.value_or(collapsedSections);
    return copy;
}

DashboardPreferences DashboardPreferences::read(const prefs::Preferences &store)
{
    using namespace dashboardprefs;
    DashboardPreferences stored;
    stored.maxProjectsPerStage = storedCount(store, kMaxProjectsPerStageKey, 5);
    // An optional without text compares unequal to "list", so a missing or unknown value means
    // kanban.
    stored.viewMode = storedTextOrList(store, kViewModeKey) == u"list"_s
        ? DashboardViewMode::list
        : DashboardViewMode::kanban;
    stored.sidebarCollapsed = storedFlag(store, kSidebarCollapsedKey, false);
    stored.sidebarMonochrome = storedFlag(store, kSidebarMonochromeKey, true);
    stored.cardOrder = storedCardOrder(store);
    stored.collapsedCards
        = cardsNamedIn(storedTextOrList(store, kCollapsedCardsKey).value_or(QString()));
    stored.collapsedSections = storedSections(store);
    return stored;
}

namespace dashboardprefs {

QList<DashboardCardId> movedCard(const QList<DashboardCardId> &stored,
    const QList<DashboardCardId> &shown, int oldIndex, int newIndex)
{
    if (oldIndex < 0 || oldIndex >= shown.size())
        return stored;
    // newIndex counts with the moved card still in its place, so a move to the right comes down by
    // one. With kpiCards, kanban, myTasks shown, moving index 0 to 2 gives place 1, which is
    // myTasks once kpiCards is taken out. If pendingActions is stored hidden after kpiCards, the
    // stored order becomes pendingActions, kanban, kpiCards, myTasks.
    const int place = newIndex > oldIndex ? newIndex - 1 : newIndex;
    const DashboardCardId moved = shown.at(oldIndex);
    QList<DashboardCardId> order = stored;
    order.removeAll(moved);
    QList<DashboardCardId> others = shown;
    others.removeAll(moved);
    // The card is placed next to a visible neighbour, because a place among the shown cards is not
    // an index into the stored order.
    if (place >= 0 && place < others.size()) {
        order.insert(order.indexOf(others.at(place)), moved);
    } else if (!others.isEmpty()) {
        // Past the end, the card lands right behind the last visible one, ahead of any hidden
        // cards that follow it.
        order.insert(order.indexOf(others.last()) + 1, moved);
    } else {
        order.append(moved);
    }
    return order;
}

QString joinedCardNames(const QList<DashboardCardId> &cards)
{
    QStringList names;
    for (DashboardCardId card : cards)
        names.append(dashboardCardName(card));
    return names.join(u',');
}

} // namespace dashboardprefs

QList<DashboardCardId> dashboardCardsToShow(
    const QList<DashboardCardId> &cards, bool gettingStarted)
{
    if (!gettingStarted)
        return cards;
    QList<DashboardCardId> kanbanOnly;
    for (DashboardCardId card : cards) {
        if (card == DashboardCardId::kanban)
            kanbanOnly.append(card);
    }
    return kanbanOnly;
}
