#pragma once

#include <QWidget>

#include <functional>

/// Which page a paged list shows: the current and last page and the records in all pages.
struct PageStepsState {
    int current = 1;
    int last = 1;
    int total = 0;
};

/// A centred row to step through the pages of a list: a previous button, "current / last", the
/// total in brackets when there is one, and a next button; each button only where there is a
/// page to go to.
class PageSteps : public QWidget {
    Q_OBJECT
public:
    PageSteps(PageStepsState state, std::function<void()> onPrevious, std::function<void()> onNext,
        QWidget *parent = nullptr);
};
