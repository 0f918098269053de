#pragma once

#include <QWidget>

#include <functional>

/// Wraps a list page with the list shortcuts. It takes the keyboard focus when the page is
/// shown, so the keys work before the user clicks anywhere.
class ListShortcutsWrapper : public QWidget {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void()> onNewItem;
        std::function<void()> onSearch;
        std::function<void()> onFilters;
        std::function<void()> onRefresh; // required
    };

    ListShortcutsWrapper(QWidget *page, Callbacks callbacks, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
