#pragma once

#include "data/models/projects/project.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class ProjectSearchResultsLayer;
class QTimer;
class SearchField;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A search field with a floating list of matching projects. 300 ms after the last keystroke
/// it searches the board's projects in memory and asks the backend for the same text; the
/// backend's extra matches follow the local ones, and an answer for a text the field no longer
/// shows is dropped. Choosing a match hands it to `onSelected`, or opens its page when there is
/// no such action.
class ProjectSearchDropdown : public QWidget {
    Q_OBJECT
public:
    ProjectSearchDropdown(state::Scope &scope, std::function<void(const Project &)> onSelected = {},
        QWidget *parent = nullptr);
    ~ProjectSearchDropdown() override;

    [[nodiscard]] SearchField *field() const { return _field; }
    [[nodiscard]] const QList<Project> &results() const { return _results; }
    [[nodiscard]] bool isSearching() const { return _searching; }
    /// The floating list while it is open, else null.
    [[nodiscard]] ProjectSearchResultsLayer *resultsLayer() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void onSearchChanged(const QString &text);
    void performSearch(const QString &text);
    void mergeRemoteResults(const QString &text);
    void onProjectTap(const Project &project);
    void openOrRedraw();
    void closeList();
    void onFocusLost();

    state::Scope &_scope;
    std::function<void(const Project &)> _onSelected;
    SearchField *_field;
    QTimer *_debounce;
    QPointer<ProjectSearchResultsLayer> _layer;
    QList<Project> _results;
    bool _searching = false;
    QString _pendingText;
};
