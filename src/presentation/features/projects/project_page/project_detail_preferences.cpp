/*
 * Turns the stored texts into card lists and back, and works out the new lists when a card is
 * hidden, shown or moved. The functions keep no state and return new lists, so the caller decides
 * when to show and when to save them. Parsing drops repeats, which the editing functions rely on,
 * since they remove or find a card by its first occurrence.
 */
#include "presentation/features/projects/project_page/project_detail_preferences.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QList<ProjectDetailCardId> cardsNamedIn(const QString &stored)
{
    QList<ProjectDetailCardId> cards;
    if (stored.isEmpty())
        return cards;
    for (const QString &piece : stored.split(u',')) {
        // With "a,x,a,b", where x names no card, the result is a, b: the first mention fixes the
        // place.
        if (const auto card = projectDetailCardNamed(piece); card && !cards.contains(*card))
            cards.append(*card);
    }
    return cards;
}

std::optional<QList<ProjectDetailCardId>> storedCardOrder(const std::optional<QString> &stored)
{
    if (!stored || stored->isEmpty())
        return std::nullopt;
    QList<ProjectDetailCardId> order = cardsNamedIn(*stored);
    // A text that names no known card still gives an order here, equal to the default one.
    for (ProjectDetailCardId card : allProjectDetailCards()) {
        if (!order.contains(card))
            order.append(card);
    }
    return order;
}

QString cardNamesText(const QList<ProjectDetailCardId> &cards)
{
    QStringList names;
    for (ProjectDetailCardId card : cards)
        names.append(projectDetailCardName(card));
    return names.join(u',');
}

QList<ProjectDetailCardId> toggledCards(
    const QList<ProjectDetailCardId> &hidden, ProjectDetailCardId card)
{
    QList<ProjectDetailCardId> next = hidden;
    if (!next.removeOne(card))
        next.append(card);
    return next;
}

QList<ProjectDetailCardId> reorderedCards(const std::optional<QList<ProjectDetailCardId>> &order,
    int from, int to, const QList<ProjectDetailCardId> &listed)
{
    const ProjectDetailCardId moved = listed.at(from);
    QList<ProjectDetailCardId> next = order.value_or(allProjectDetailCards());
    next.removeOne(moved);
    // `to` counts among the listed cards without the moved one. With A, B, C listed and H unlisted
    // in the order A, H, B, C, moving from 0 to 1 leaves B, C as the rest, so A goes before C: H,
    // B, A, C.
    QList<ProjectDetailCardId> rest = listed;
    rest.removeOne(moved);
    if (rest.isEmpty()) {
        next.append(moved);
    } else if (to < rest.size()) {
        next.insert(next.indexOf(rest.at(std::max(to, 0))), moved);
    } else {
        // Past the end, the card goes right behind the last listed one, so unlisted cards that
        // followed it still come after.
        next.insert(next.indexOf(rest.last()) + 1, moved);
    }
    return next;
}

QList<ProjectDetailCardId> listedCards(
    const ProjectDetailPrefs &prefs, const QList<ProjectDetailCardId> &switchedOff)
{
    QList<ProjectDetailCardId> listed;
    for (ProjectDetailCardId card : prefs.order.value_or(allProjectDetailCards())) {
        // Hidden cards stay in the list, so they can be shown again; just those switched off are
        // left out.
        if (!switchedOff.contains(card))
            listed.append(card);
    }
    return listed;
}
