#pragma once

#include "presentation/common/projects/project_detail_card_id.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

/// The user's choice of project page cards: the hidden ones, in the order they were hidden,
/// and the order of all cards once the user reordered them (none: the page's default
/// arrangement).
struct ProjectDetailPrefs {
    QList<ProjectDetailCardId> hidden;
    std::optional<QList<ProjectDetailCardId>> order;

    [[nodiscard]] bool isHidden(ProjectDetailCardId card) const { return hidden.contains(card); }
    bool operator==(const ProjectDetailPrefs &) const = default;
};

inline constexpr QStringView kProjectDetailHiddenCardsKey = u"project_detail_hidden_cards";
inline constexpr QStringView kProjectDetailCardOrderKey = u"project_detail_card_order";

/// The cards a stored text names, in its order; pieces naming no card are dropped.
QList<ProjectDetailCardId> cardsNamedIn(const QString &stored);
/// A stored order, completed by the cards it lacks in the default order; none when the text
/// is absent or empty.
std::optional<QList<ProjectDetailCardId>> storedCardOrder(const std::optional<QString> &stored);
/// The names joined by "," as the store keeps them.
QString cardNamesText(const QList<ProjectDetailCardId> &cards);

/// Hides a shown card, shows a hidden one.
QList<ProjectDetailCardId> toggledCards(
    const QList<ProjectDetailCardId> &hidden, ProjectDetailCardId card);
/// The full order after the listed card at `from` was dropped at `to` among `listed`; cards
/// not listed keep their places relative to the others.
QList<ProjectDetailCardId> reorderedCards(const std::optional<QList<ProjectDetailCardId>> &order,
    int from, int to, const QList<ProjectDetailCardId> &listed);
/// The cards the customize dialog lists: the order (the default one without) less those off.
QList<ProjectDetailCardId> listedCards(
    const ProjectDetailPrefs &prefs, const QList<ProjectDetailCardId> &switchedOff);
