#pragma once

#include "data/datasources/clients/client_requests.h"
#include "data/models/clients/client.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"

#include "state/subscription.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class AppLoader;
class ClientCardNameLines;
class ClockTimer;
class ErrorState;
class QAbstractScrollArea;
class QLabel;
class RelatedSettingsMenuButton;
class QScrollBar;
class QStackedLayout;
class QVBoxLayout;
class SearchFilterPanel;
struct ResponsiveCardKindHeights;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class FloatingActionButton;
class FloatingCorner;
class IconButton;
} // namespace ui

/// The company's clients, fifty at a time, as cards or a table, searched as the user types and
/// filtered by status, type, lead source and tags; a selection of clients takes bulk actions
/// and each client has its menu of actions.
class ClientsListScreen : public QWidget {
    Q_OBJECT
public:
    explicit ClientsListScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~ClientsListScreen() override;

    [[nodiscard]] QList<Client> shownClients() const { return _clients; }
    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }
    [[nodiscard]] ListViewMode mode() const { return _mode; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// What the list on screen was built from.
    struct ShownList {
        ListViewMode mode = ListViewMode::table;
        /// The search and filters asked for, whatever page is loaded.
        ClientPageQuery filters;
        QString search;
        bool selecting = false;
        bool narrow = false;
        bool quickBooksConnected = false;
        QList<Client> clients;
    };

    QWidget *buildHeader();
    QWidget *buildSearchPanel();
    void render();
    void renderHeader();
    void renderChips();
    void renderList();
    [[nodiscard]] ShownList shownListNow() const;
    bool extendList(const ShownList &wanted);
    void rebuildList(const ShownList &wanted);
    void showLoadingMore();
    QWidget *buildCards();
    QWidget *buildTable();
    QWidget *buildBulkBar();
    void followScroll(QScrollBar *bar);
    /// A pull down at the top of `area` loads the list again.
    void pullToRefresh(QAbstractScrollArea *area);
    QWidget *shownContent(bool searching);

    void toggleSearch();
    void selectAllLoaded();
    void setAllChecked(bool checked);
    void refresh();
    void openClient(const Client &client);
    void createClient();
    /// Changes the client's picture through the picture sheet, then loads the list again.
    void editAvatar(const Client &client);
    void importCsv();
    void showMenu(const Client &client, const QPoint &globalPosition);
    void bulkAction(const QString &value);
    void deleteSelected();
    [[nodiscard]] bool hasFilters() const;
    [[nodiscard]] bool quickBooksConnected() const;

    state::Scope &_scope;
    QList<Client> _clients;
    bool _mayCreate = false;
    bool _mayDelete = false;
    bool _panelOpen = false;
    ListViewMode _mode = ListViewMode::table;
    ProjectSelection _selection;

    QList<QWidget *> _plainActions;
    QLabel *_total = nullptr;
    ui::IconButton *_viewMode = nullptr;
    ui::IconButton *_searchToggle = nullptr;
    ui::IconButton *_refresh = nullptr;
    RelatedSettingsMenuButton *_related = nullptr;
    ui::Button *_selectAll = nullptr;
    ui::IconButton *_closeSelection = nullptr;
    SearchFilterPanel *_panel = nullptr;
    QWidget *_chips = nullptr;
    /// What the filter chips were built for.
    QStringList _chipsShown;
    ClockTimer *_searchPause = nullptr;
    QStackedLayout *_content = nullptr;
    AppLoader *_loader = nullptr;
    ErrorState *_error = nullptr;
    QWidget *_empty = nullptr;
    QWidget *_noResults = nullptr;
    QWidget *_listPage = nullptr;
    QVBoxLayout *_listLayout = nullptr;
    QWidget *_list = nullptr;
    QWidget *_view = nullptr;
    QWidget *_loadingMore = nullptr;
    ShownList _shown;
    /// What the cards were measured to take, kept for the cards of the next search.
    std::shared_ptr<ClientCardNameLines> _nameLines;
    std::shared_ptr<ResponsiveCardKindHeights> _cardHeights;
    ui::FloatingActionButton *_fab = nullptr;
    ui::FloatingCorner *_fabCorner = nullptr;
    state::Subscription _watch;
    state::Subscription _options;
    state::Subscription _connection;
    state::Subscription _modeWatch;
};
