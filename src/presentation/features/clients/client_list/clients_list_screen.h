#pragma once

#include "core/route_ids/route_id.h"
#include "data/models/clients/client.h"
#include "data/models/clients/client_requests.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"
#include "presentation/common/widgets/page/serial_pass.h"

#include "state/paged_items.h"
#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class ClientCardNameLines;
class ClockTimer;
class FilterChips;
class FloatingPageButton;
class HolderArea;
class ListPageBody;
class ListPageHeader;
class NextPageRow;
class PaginatedClientsNotifier;
class QAbstractScrollArea;
class QLabel;
class RelatedSettingsMenuButton;
class QScrollBar;
struct ResponsiveCardKindHeights;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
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

    [[nodiscard]] const state::PagedItems<Client> &shownClients() const { return _clients; }
    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }
    [[nodiscard]] ListViewMode mode() const { return _mode; }

protected:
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
        /// The list and its generation: within one generation pages are only appended.
        std::weak_ptr<const PaginatedClientsNotifier> list;
        quint64 generation = 0;
        state::PagedItems<Client> clients;
    };

    QWidget *buildHeader();
    void buildSearch();
    void render();
    void renderHeader();
    void renderChips();
    /// The rows the list shows now, or none while it shows something else.
    [[nodiscard]] QWidget *shownRows() const;
    QWidget *buildNoResults();
    /// A body for the list, its rows built.
    QWidget *buildBody();
    void renderList();
    [[nodiscard]] ShownList shownListNow() const;
    bool extendList(const ShownList &wanted);
    void rebuildList(const ShownList &wanted);
    QWidget *buildCards();
    QWidget *buildTable();
    QWidget *buildBulkBar();
    void followScroll(QScrollBar *bar);
    /// A pull down at the top of `area` loads the list again.
    void pullToRefresh(QAbstractScrollArea *area);

    void searchToggled(bool open);
    void refresh();
    void openClient(const Client &client);
    void createClient();
    /// Changes the client's picture through the picture sheet, then loads the list again.
    void editAvatar(const Client &client);
    /// Opens an import (the CSV file's, the phone's contacts) and reads the lists again once it
    /// closes.
    void importFrom(RouteId importPage);
    void showMenu(const Client &client, const QPoint &globalPosition);
    void bulkAction(const QString &value);
    void deleteSelected();
    [[nodiscard]] bool hasFilters() const;
    [[nodiscard]] bool quickBooksConnected() const;

    state::Scope &_scope;
    state::PagedItems<Client> _clients;
    bool _mayCreate = false;
    bool _mayDelete = false;
    ListViewMode _mode = ListViewMode::table;
    ProjectSelection _selection;
    SerialPass _headerPass;

    ListPageHeader *_header = nullptr;
    QLabel *_total = nullptr;
    ui::IconButton *_viewMode = nullptr;
    ui::IconButton *_refresh = nullptr;
    RelatedSettingsMenuButton *_related = nullptr;
    FilterChips *_chips = nullptr;
    /// What the filter chips were built for.
    QStringList _chipsShown;
    ClockTimer *_searchPause = nullptr;
    HolderArea *_area = nullptr;
    QPointer<ListPageBody> _body;
    /// Under the rows: the next page loading, or its failure with a retry.
    QPointer<NextPageRow> _nextPage;
    /// How far the rows were scrolled when last shown.
    int _scrolled = 0;
    ShownList _shown;
    /// What the cards were measured to take, kept for the cards of the next search.
    std::shared_ptr<ClientCardNameLines> _nameLines;
    std::shared_ptr<ResponsiveCardKindHeights> _cardHeights;
    FloatingPageButton *_fab = nullptr;
    state::Subscription _watch;
    state::Subscription _options;
    state::Subscription _connection;
    state::Subscription _modeWatch;
};
