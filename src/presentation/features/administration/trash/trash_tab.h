#pragma once

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class AppLocalizations;
class ClockTimer;
class HolderArea;
class NextPageRow;
class QScrollArea;
class QVBoxLayout;
class SearchFilterPanel;
struct TrashItem;
struct TrashQuery;
struct TrashKind;

namespace ui {
class Chip;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The deleted records of one kind: the search with its period, sort and deleter chips over
/// the list, which loads page by page as it is scrolled, and the restore of each row after a
/// confirmation.
class TrashTab : public QWidget {
    Q_OBJECT
public:
    /// How long the search waits after the last keystroke.
    static constexpr int kSearchPauseMs = 350;
    /// How close to the end of the list the next page is asked for.
    static constexpr int kLoadMoreDistance = 200;

    TrashTab(state::Scope &scope, const TrashKind &kind, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct FilterChip {
        ui::Chip *chip;
        std::function<bool(const TrashQuery &)> selected;
    };

    QList<QWidget *> chipWidgets(const AppLocalizations &l10n);
    ui::Chip *addChip(const QString &name, const QString &label,
        std::function<bool(const TrashQuery &)> selected,
        std::function<TrashQuery(const TrashQuery &)> change);
    void showDeleters();
    void showFilters();
    void setFilters(TrashQuery filters);
    void reload();
    void render();
    bool extendList();
    QWidget *buildList();
    void addCards();
    void showNextPage();
    void loadMoreIfNearEnd();
    void confirmRestore(const TrashItem &item);

    state::Scope &_scope;
    const TrashKind &_kind;
    SearchFilterPanel *_search;
    HolderArea *_area;
    ClockTimer *_searchPause;
    ui::NextTurnCall _laidOut;
    QWidget *_deleters = nullptr;
    QList<FilterChip> _chips;
    QPointer<QScrollArea> _scroll;
    QVBoxLayout *_rows = nullptr;
    NextPageRow *_nextPage = nullptr;
    qsizetype _shownCount = 0;
    quint64 _shownGeneration = 0;
    state::Subscription _list;
    state::Subscription _deletersWatch;
};
