#pragma once

#include "presentation/common/widgets/status/empty_state.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QListView;
class QStackedLayout;
class SearchField;
class LinkRowsModel;

/// A marker after a row's title.
struct LinkRowBadge {
    QString text;
    QColor colour;
};

/// One record of a link sheet as its row shows it.
struct LinkRow {
    QString title;
    QString subtitle;
    /// The leading circle's icon; empty: the title's initials.
    QString leadingIcon;
    /// The leading circle in the linked green instead of the primary container's colours.
    bool leadingMatched = false;
    QList<LinkRowBadge> badges;
    /// The trailing chip on the linked green; empty for none.
    QString chip;
    /// A record already linked shows, greyed, and cannot be picked.
    bool enabled = true;
};

/// What a link sheet lists and how it is searched. Object names start with `name`: `<name>Search`,
/// `<name>List`, `<name>Empty`.
struct LinkSheetContent {
    QString name;
    QString title;
    QString subtitle;
    QString searchHint;
    int count = 0;
    std::function<LinkRow(int)> rowOf;
    /// Whether the record matches the query, given lower-cased and untrimmed.
    std::function<bool(int, const QString &)> matches;
    /// Shown when no record is listed.
    EmptyStateOptions empty;
    /// Between the header and the search field.
    QWidget *belowHeader = nullptr;
    /// When given: a button above the list, and the empty view's action, that ask for a new
    /// record (`<name>Create`).
    QString createLabel;
};

/// What the user did in a link sheet: picked the record `row`, asked for a new one, or neither.
struct LinkChoice {
    std::optional<int> row;
    bool create = false;
};

/// The body of the browse screen's pick sheets: the header with its close button, the search
/// field that filters at every keystroke, and the rows, painted only while in view.
class LinkSheet : public QWidget {
    Q_OBJECT
public:
    explicit LinkSheet(LinkSheetContent content, QWidget *parent = nullptr);

    [[nodiscard]] SearchField *searchField() const { return _search; }
    [[nodiscard]] QListView *list() const { return _list; }
    /// The records listed, by index, in the order given.
    [[nodiscard]] const QList<int> &shown() const;
    /// The row the list shows at `shownRow`.
    [[nodiscard]] LinkRow row(int shownRow) const;
    /// Lists the records that match `query` (as typed).
    void filter(const QString &query);

signals:
    void chosen(int row);
    void createRequested();
    void closeRequested();

private:
    void choose(int shownRow);

    LinkSheetContent _content;
    SearchField *_search;
    QListView *_list;
    LinkRowsModel *_model;
    QStackedLayout *_body;
    QString _query;
};

/// Opens `content` over `context` at 70 % of the window's height (dragged between 50 % and 95 %)
/// and returns once it is closed, with what the user did there.
LinkChoice pickInLinkSheet(QWidget *context, LinkSheetContent content);
