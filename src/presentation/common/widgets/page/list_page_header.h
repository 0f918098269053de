#pragma once

#include "presentation/common/widgets/fields/search_filter_panel.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace ui {
class IconButton;
}

/// The row on top of a list page: its title, its icon actions, and in their place while rows
/// are being selected the selection's own actions. It owns the page's search panel, which a
/// toggle among the actions opens and closes.
class ListPageHeader : public QWidget {
    Q_OBJECT
public:
    /// Named `<name>Header`; its margins suit a page that has none of its own.
    ListPageHeader(const QString &name, const QString &title, QWidget *parent = nullptr);
    /// With a title of the page's own making (one that tells the setting's scope, say).
    ListPageHeader(const QString &name, QWidget *title, QWidget *parent = nullptr);

    /// Comes before the title (the shell's menu button on a narrow window).
    void setLeading(QWidget *leading);
    /// An icon action, shown while nothing is being selected.
    ui::IconButton *addAction(const QString &icon, const QString &name, const QString &tip);
    /// Any widget shown while nothing is being selected; its own visibility is its owner's.
    void addWidget(QWidget *widget);
    /// A widget shown only while rows are being selected (select all, close).
    void addSelectionWidget(QWidget *widget);
    void setSelecting(bool selecting);
    [[nodiscard]] bool selecting() const { return _selecting; }

    /// Adds the search toggle (`<name>SearchToggle`) and makes the panel it opens; the page
    /// lays the panel out below the header.
    SearchFilterPanel *addSearch(
        const AppLocalizations &l10n, const QString &tip, SearchFilterPanel::Options options);
    /// Opens or closes the search panel; a closed search forgets its text when `clear` is set.
    void setSearchOpen(bool open, bool clear = true);
    [[nodiscard]] bool searchOpen() const { return _searchOpen; }
    [[nodiscard]] SearchFilterPanel *search() const { return _search; }
    /// Hands the list the text typed into the search as it changes, and none once the search
    /// closes; call after `addSearch`.
    void searchesWith(std::function<void(std::optional<QString>)> apply);

    /// Shows on `button` the mode a press would switch to: the cards from a table, and back.
    static void showViewMode(
        ui::IconButton *button, bool table, const QString &cardsTip, const QString &tableTip);

signals:
    /// The search opened or closed by its toggle or by `setSearchOpen`.
    void searchToggled(bool open);

private:
    void place(QWidget *widget);

    QString _name;
    QHBoxLayout *_row;
    QWidget *_title;
    QList<QWidget *> _plain;
    QList<QWidget *> _selection;
    ui::IconButton *_searchToggle = nullptr;
    SearchFilterPanel *_search = nullptr;
    bool _selecting = false;
    bool _searchOpen = false;
};
