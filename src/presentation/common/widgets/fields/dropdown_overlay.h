#pragma once

#include "presentation/common/widgets/fields/dropdown_item.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

/// The open menu of a dropdown field: a panel anchored to the field over the whole window, with
/// a search box for long lists. A press outside the panel closes it without a choice.
class DropdownOverlay : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QList<DropdownItem> items;
        QVariant value;
        QString searchHint;
        QString noResultsText;
        std::function<void(const QVariant &)> onSelected;
        std::function<void()> onDismiss;
    };

    DropdownOverlay(QWidget *field, Setup setup);

    [[nodiscard]] QLineEdit *searchBox() const { return _search; }
    [[nodiscard]] QListWidget *list() const { return _list; }
    [[nodiscard]] QFrame *panel() const { return _panel; }
    [[nodiscard]] QList<DropdownItem> filteredItems() const { return _filtered; }
    [[nodiscard]] bool opensUpwards() const { return _upwards; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &text);
    void fillRows();
    void place();

    QPointer<QWidget> _field;
    Setup _setup;
    QList<DropdownItem> _filtered;
    QFrame *_panel;
    QLineEdit *_search = nullptr;
    QListWidget *_list;
    QLabel *_empty;
    bool _upwards = false;
};
