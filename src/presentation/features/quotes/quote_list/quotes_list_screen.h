#pragma once

#include "data/models/quotes/quote.h"
#include "presentation/common/projects/project_selection.h"
#include "presentation/common/settings/screen_view_preferences.h"
#include "presentation/features/quotes/quote_list/quotes_filter.h"

#include "state/subscription.h"

#include <QHash>
#include <QWidget>

#include <optional>

class HolderArea;
class ListPageHeader;
class QuoteSearchPanel;
struct EmptyStateOptions;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class IconButton;
class InlineMessage;
} // namespace ui

/// The context a quotes list opens in: one project's quotes, with its client and title shown
/// on chips; nothing for all of the company's quotes.
struct QuotesListContext {
    std::optional<QString> projectId;
    std::optional<QString> clientName;
    std::optional<QString> projectTitle;
};

/// The company's quotes, or one project's: searched and filtered, as cards grouped by project
/// with a tab per status, or as a table with a selection to delete at once. It says when the
/// backend held more quotes than could be listed.
class QuotesListScreen : public QWidget {
    Q_OBJECT
public:
    QuotesListScreen(state::Scope &scope, QuotesListContext context, QWidget *parent = nullptr);
    ~QuotesListScreen() override;

    [[nodiscard]] const QuotesFilter &filter() const { return _filter; }
    [[nodiscard]] const ProjectSelection &selection() const { return _selection; }
    [[nodiscard]] ListViewMode mode() const { return _mode; }

private:
    QWidget *buildHeader();
    QWidget *buildContextChips();
    [[nodiscard]] EmptyStateOptions emptyOptions();
    void applyFilter(QuotesFilter filter);
    void clearFilters();
    void reload();
    void render();
    void renderHeader(bool loadedAll);
    QWidget *buildList(const QList<Quote> &quotes);
    QWidget *buildCards(const QList<Quote> &quotes);
    QWidget *buildTable(const QList<Quote> &quotes);
    QWidget *buildBulkBar();
    void searchToggled(bool open);
    void setAllChecked(const QList<Quote> &quotes, bool checked);
    void openQuote(const Quote &quote);
    void createQuote();
    void showMenu(const Quote &quote, const QPoint &globalPosition);
    void deleteQuote(const Quote &quote);
    void bulkAction(const QString &value);
    [[nodiscard]] bool mayEditQuotes() const;
    [[nodiscard]] QList<Quote> loadedQuotes() const;

    state::Scope &_scope;
    QuotesListContext _context;
    QuotesFilter _filter;
    bool _firstLoadRequested = false;
    ListViewMode _mode = ListViewMode::table;
    ProjectSelection _selection;
    QHash<QString, QString> _groupStatus;

    ListPageHeader *_header = nullptr;
    ui::Button *_selectAll = nullptr;
    ui::IconButton *_viewMode = nullptr;
    QWidget *_trash = nullptr;
    QWidget *_related = nullptr;
    QuoteSearchPanel *_panel = nullptr;
    ui::InlineMessage *_truncated = nullptr;
    HolderArea *_area = nullptr;
    state::Subscription _quotes;
    state::Subscription _modeWatch;
    state::Subscription _moneyShown;
};
