#pragma once

#include "presentation/features/catalog/manage/manufacturer_rules.h"

#include <QWidget>

class QStackedWidget;

namespace ui {
class IconButton;
class TabBar;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's catalog: its manufacturers, its multipliers and its labour rates, a tab each,
/// with the way to the catalog quote, and back to the page it was opened from.
class CatalogManageScreen : public QWidget {
    Q_OBJECT
public:
    CatalogManageScreen(state::Scope &scope, CatalogTab first, QWidget *parent = nullptr);

    [[nodiscard]] int currentTab() const;
    void showTab(CatalogTab tab);

protected:
    void showEvent(QShowEvent *event) override;

private:
    ui::IconButton *_back = nullptr;
    ui::TabBar *_tabs;
    QStackedWidget *_pages;
};
