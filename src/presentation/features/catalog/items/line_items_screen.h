#pragma once

#include "data/models/catalog/catalog.h"
#include "presentation/features/catalog/items/item_rules.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class HolderArea;
class FloatingPageButton;
class QLabel;
class QTimer;

namespace ui {
class Button;
class Chip;
class IconButton;
class TextField;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The items of one catalog line, searched by SKU and filtered by kind. The company changes
/// the items of its own lines; a line of the public library is read only, its rows and its
/// flag report a problem, and its prices are imported in place.
class LineItemsScreen : public QWidget {
    Q_OBJECT
public:
    /// `title` names the line while it is not among the company's lines (the library's way in).
    LineItemsScreen(state::Scope &scope, QString lineId, std::optional<QString> title,
        QWidget *parent = nullptr);

    void openImport();
    void deleteItem(const CatalogItem &item);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderLine();
    void renderItems();
    void watchItems();
    void chooseKind(const QString &kind);
    QWidget *buildList(const QList<CatalogItem> &items);
    void reportProblem(const std::optional<CatalogItem> &item);
    [[nodiscard]] std::optional<CatalogLine> line() const;
    [[nodiscard]] LineOwner owner() const;
    [[nodiscard]] bool mayChange() const;

    state::Scope &_scope;
    QString _lineId;
    std::optional<QString> _title;
    QString _kind;
    QString _query;
    QLabel *_heading;
    ui::IconButton *_report;
    ui::IconButton *_importIcon;
    ui::Button *_importButton;
    ui::TextField *_search;
    QTimer *_searchPause;
    QList<ui::Chip *> _kindChips;
    QLabel *_publicHint;
    HolderArea *_body;
    FloatingPageButton *_newItem = nullptr;
    std::vector<state::Subscription> _subscriptions;
    state::Subscription _items;
};
