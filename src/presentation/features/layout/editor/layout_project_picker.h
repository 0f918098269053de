#pragma once

#include "state/subscription.h"

#include <QWidget>

class AppLoader;
class EmptyState;
class ErrorState;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace state {
class Container;
}

/// Stands in for the editor when no project was named: the company's projects, one row each,
/// and a row opens the editor for that project.
class LayoutProjectPicker : public QWidget {
    Q_OBJECT

public:
    explicit LayoutProjectPicker(state::Container &scope, QWidget *parent = nullptr);

private:
    void render();

    state::Container &_scope;
    QLabel *_title;
    QStackedWidget *_stack;
    AppLoader *_loader;
    ErrorState *_error;
    EmptyState *_empty;
    QWidget *_list;
    QVBoxLayout *_rows;
    state::Subscription _projects;
};
