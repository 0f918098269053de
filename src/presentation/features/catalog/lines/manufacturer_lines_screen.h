/*
 * Declares the page that lists one manufacturer's lines; two providers drive it, one redrawing the
 * header and the other the list.
 */
#pragma once

#include "data/models/catalog/catalog.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>
#include <vector>

class HolderArea;
class FloatingPageButton;
class QLabel;

namespace ui {
class IconButton;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The lines of one manufacturer, each opening its items, with adding, changing and deleting
/// the company's own lines.
class ManufacturerLinesScreen : public QWidget {
    Q_OBJECT
public:
    ManufacturerLinesScreen(state::Scope &scope, QString manufacturerId, QWidget *parent = nullptr);

    void deleteLine(const CatalogLine &line);

private:
    void render();
    void renderHeader();
    QWidget *buildList(const QList<CatalogLine> &lines);
    QWidget *buildRow(const CatalogLine &line);
    void openLine(const CatalogLine &line);
    void newLine();
    [[nodiscard]] std::optional<Manufacturer> manufacturer() const;
    [[nodiscard]] bool mayManage() const;

    // Held by reference, so the container has to outlive the screen.
    state::Scope &_scope;
    QString _manufacturerId;
    QLabel *_title;
    ui::IconButton *_edit = nullptr;
    HolderArea *_body;
    // Stays null when the user may not manage the catalog at construction; render and buildList
    // check it before use.
    FloatingPageButton *_newLine = nullptr;
    std::vector<state::Subscription> _subscriptions;
};
