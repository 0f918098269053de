#pragma once

#include "data/models/catalog/catalog.h"

#include "state/subscription.h"

#include <QWidget>

#include <vector>

class HolderArea;
class FloatingPageButton;

namespace ui {
class ListTile;
class Divider;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The catalog page's first tab: the way into the library, the starter catalog while the
/// company has none, and the manufacturers with their lines count, each opening its lines.
class ManufacturersTab : public QWidget {
    Q_OBJECT
public:
    explicit ManufacturersTab(state::Scope &scope, QWidget *parent = nullptr);

    void openManufacturer(const Manufacturer &manufacturer);
    void deleteManufacturer(const Manufacturer &manufacturer);
    void addStarterCatalog();

private:
    void render();
    void renderStarterRow();
    QWidget *buildList(const QList<Manufacturer> &manufacturers);
    QWidget *buildRow(const Manufacturer &manufacturer, const QSet<QString> &starters);
    void openLibrary();
    [[nodiscard]] bool mayManage() const;

    state::Scope &_scope;
    ui::ListTile *_starter;
    ui::Divider *_starterDivider;
    HolderArea *_body;
    FloatingPageButton *_newManufacturer = nullptr;
    std::vector<state::Subscription> _subscriptions;
};
