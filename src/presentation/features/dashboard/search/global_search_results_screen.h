#pragma once

#include "data/models/clients/global_search_result.h"
#include "l10n/app_localizations.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QWidget>

class HolderArea;
class QLineEdit;
class QTimer;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
} // namespace ui

/// The page of a search across every kind of record: a field that searches as the user types
/// (from two characters, half a second after the last key), and the results by kind.
class GlobalSearchResultsScreen : public QWidget {
    Q_OBJECT
public:
    GlobalSearchResultsScreen(state::Scope &scope, const QString &query, QWidget *parent = nullptr);

    [[nodiscard]] QString currentQuery() const { return _currentQuery; }
    [[nodiscard]] QLineEdit *field() const { return _field; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildBar();
    void onSearchChanged(const QString &text);
    void onSearch();
    void clear();
    void setCurrentQuery(const QString &query);
    void render(const state::AsyncValue<GlobalSearchResult> &result);
    QWidget *buildResults(const GlobalSearchResult &result);

    state::Scope &_scope;
    AppLocalizations _l10n;
    QString _currentQuery;
    bool _focusOnShow;
    QLineEdit *_field;
    ui::IconButton *_clear;
    QTimer *_debounce;
    HolderArea *_area;
    state::Subscription _results;
};
