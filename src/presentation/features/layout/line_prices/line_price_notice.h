#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class LayoutEditorState;
class QLabel;
class QMenu;
class QToolButton;

namespace ui {
class Button;
}

/// What the editor says about the prices of the current line: a starter line without prices,
/// or SKUs that quote at $0, with the ways to price them (by the foot, a ready catalog, a price
/// list, the manufacturers' catalogs). With every SKU priced only the catalogs' link is left.
class LinePriceNotice : public QWidget {
    Q_OBJECT

public:
    explicit LinePriceNotice(LayoutEditorState &state, QWidget *parent = nullptr);

    void refresh();

signals:
    void starterRatesRequested();
    void readyCatalogRequested();

private:
    /// Opens a catalog page over the editor; once it is closed, the lines are read again.
    QCoro::Task<void> openOver(QString location);
    void rebuildMenu(bool starter);

    LayoutEditorState &_state;
    QWidget *_notice;
    QLabel *_icon;
    QLabel *_text;
    ui::Button *_starterRates;
    ui::Button *_readyCatalog;
    QToolButton *_more;
    QMenu *_menu;
    ui::Button *_browse;
};
