#pragma once

#include "data/models/clients/account.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"
#include "presentation/features/clients/accounts/accounts_filter.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class AppLoader;
class ErrorState;
class QLabel;
class QStackedLayout;
class QVBoxLayout;
class RelatedSettingsMenuButton;
class SearchFilterPanel;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class FloatingActionButton;
class IconButton;
} // namespace ui

/// The company's business accounts as cards or a table, searched and filtered by type and
/// status on this side, with a selection to delete several at once. Each account opens, edits
/// and deletes through its menu.
class AccountsListScreen : public QWidget {
    Q_OBJECT
public:
    explicit AccountsListScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~AccountsListScreen() override;

    [[nodiscard]] const AccountsFilter &filter() const { return _filter; }
    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }
    [[nodiscard]] ListViewMode mode() const { return _mode; }
    /// The accounts the list shows now, in order.
    [[nodiscard]] QList<Account> shownAccounts() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildSearchPanel();
    void render();
    void renderHeader();
    void renderChips();
    void renderList(const QList<Account> &shown);
    QWidget *buildCards(const QList<Account> &shown);
    QWidget *buildTable(const QList<Account> &shown);
    QWidget *buildBulkBar();
    void placeFab();

    void toggleSearch(bool clearOnClose);
    void setTypeFilter(const QString &slug);
    void setStatusFilter(const QString &status);
    void selectAllShown();
    void setAllChecked(const QList<Account> &shown, bool checked);
    void refresh();

    void openAccount(const Account &account);
    void editAccount(const Account &account);
    void createAccount();
    void groupContacts();
    void showMenu(const Account &account, const QPoint &globalPosition);
    void deleteAccount(const Account &account);
    void bulkAction(const QString &value);

    state::Scope &_scope;
    AccountsFilter _filter;
    bool _panelOpen = false;
    ListViewMode _mode = ListViewMode::table;
    ProjectSelection _selection;

    QList<QWidget *> _plainActions;
    RelatedSettingsMenuButton *_related = nullptr;
    ui::IconButton *_viewMode = nullptr;
    ui::IconButton *_searchToggle = nullptr;
    ui::Button *_selectAll = nullptr;
    ui::IconButton *_closeSelection = nullptr;
    SearchFilterPanel *_panel = nullptr;
    QWidget *_chips = nullptr;
    QStackedLayout *_content = nullptr;
    AppLoader *_loader = nullptr;
    ErrorState *_error = nullptr;
    QWidget *_empty = nullptr;
    QLabel *_noneFound = nullptr;
    QWidget *_listPage = nullptr;
    QVBoxLayout *_listLayout = nullptr;
    QWidget *_list = nullptr;
    ui::FloatingActionButton *_fab = nullptr;
    state::Subscription _accounts;
    state::Subscription _types;
    state::Subscription _modeWatch;
};
