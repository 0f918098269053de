#pragma once

#include "presentation/common/widgets/tables/bulk_action_menu.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class AppLocalizations;
class QAbstractScrollArea;
class QVBoxLayout;

namespace ui {
class FloatingActionButton;
class FloatingCorner;
} // namespace ui

/// How a list page shows its rows.
enum class RowsShownAs { cards, table };

/// The rows of a list page, as cards or as a table by the page's view mode, with the bulk bar
/// under them while rows are selected. Rows shown before are taken away once control returns
/// to the event loop: a click on them may be what asked for the new ones.
class ListPageBody : public QWidget {
    Q_OBJECT
public:
    struct Rows {
        std::function<QWidget *()> cards;
        std::function<QWidget *()> table;
    };

    /// Named `<name>List`.
    explicit ListPageBody(const QString &name, QWidget *parent = nullptr);

    /// Builds the rows as `shownAs` asks, in place of the ones shown; `bulkBar`, when given,
    /// goes under them.
    void show(RowsShownAs shownAs, const Rows &rows, QWidget *bulkBar = nullptr);
    /// Puts `widget` under the rows, above the bulk bar, whatever rows are shown later.
    void setUnderRows(QWidget *widget);
    [[nodiscard]] QWidget *rows() const { return _rows; }

    /// The bar under a selection (`<name>BulkBar`): the count selected and the menu
    /// (`<name>BulkMenu`) of `items`, none when no item is offered.
    static QWidget *bulkBar(const AppLocalizations &l10n, const QString &name,
        const QList<BulkActionMenuItem> &items, int selected,
        std::function<void(const QString &)> chosen);
    [[nodiscard]] QWidget *bulkBar() const { return _bulkBar; }

private:
    QVBoxLayout *_column;
    QPointer<QWidget> _rows;
    QPointer<QWidget> _bulkBar;
};

/// A page's floating button, kept at the page's bottom right corner as the page changes its
/// size, and above what the page built since.
class FloatingPageButton : public QObject {
    Q_OBJECT
public:
    FloatingPageButton(
        QWidget &page, const QString &icon, const QString &label, const QString &name);

    [[nodiscard]] ui::FloatingActionButton *button() const { return _button; }
    /// Floats the button over `list` (see ui::FloatingCorner), or over the page for nullptr.
    void floatOver(QAbstractScrollArea *list);
    /// Puts the button at its corner again and on top.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &_page;
    ui::FloatingActionButton *_button;
    ui::FloatingCorner *_corner;
};
