#pragma once

#include "data/models/catalog/catalog.h"

#include "state/subscription.h"

#include <QSet>
#include <QWidget>

#include <optional>
#include <vector>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The public catalogs the service loads from the makers' spec books: each maker with its
/// size and price coverage, its lines below it, and the switches that bring them into the
/// company's quotes.
class CatalogLibraryScreen : public QWidget {
    Q_OBJECT
public:
    explicit CatalogLibraryScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Switches `maker` on or off, or only its line `lineId`; the switch moves once the
    /// library is read again.
    void activate(const QString &makerId, std::optional<QString> lineId, bool on);

private:
    void render();
    QWidget *buildList(const QList<LibraryManufacturer> &library);
    QWidget *buildMaker(const LibraryManufacturer &maker);
    QWidget *buildLine(const LibraryManufacturer &maker, const LibraryLine &line);
    QWidget *activationSwitch(
        const QString &id, bool on, const QString &makerId, std::optional<QString> lineId);
    void openLine(const LibraryManufacturer &maker, const LibraryLine &line);

    state::Scope &_scope;
    HolderArea *_body;
    /// The makers shown open, kept over a reload.
    QSet<QString> _expanded;
    std::vector<state::Subscription> _subscriptions;
};
