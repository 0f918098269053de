#pragma once

#include "data/models/clients/account.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"
#include "presentation/features/clients/accounts/accounts_filter.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

class FilterChips;
class FloatingPageButton;
class HolderArea;
class ListPageHeader;
class RelatedSettingsMenuButton;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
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

private:
    QWidget *buildHeader();
    void render();
    void renderHeader();
    void renderChips();
    /// The list of the accounts the filter lets through, or the words that none does.
    QWidget *buildList(const QList<Account> &shown);
    QWidget *buildCards(const QList<Account> &shown);
    QWidget *buildTable(const QList<Account> &shown);
    QWidget *buildBulkBar();

    void searchToggled(bool open);
    void setTypeFilter(const QString &slug);
    void setStatusFilter(const QString &status);
    void selectAllShown();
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
    ListViewMode _mode = ListViewMode::table;
    ProjectSelection _selection;

    ListPageHeader *_header = nullptr;
    RelatedSettingsMenuButton *_related = nullptr;
    ui::IconButton *_viewMode = nullptr;
    FilterChips *_chips = nullptr;
    HolderArea *_area = nullptr;
    FloatingPageButton *_fab = nullptr;
    state::Subscription _accounts;
    state::Subscription _types;
    state::Subscription _modeWatch;
};
