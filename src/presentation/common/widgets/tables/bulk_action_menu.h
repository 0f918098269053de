#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

/// One entry of a bulk action menu; `value` is what the screen receives.
struct BulkActionMenuItem {
    QString icon;
    QString label;
    QString value;
    bool destructive = false;
};

/// A chip that opens the screen's bulk actions and reports the chosen entry's value.
class BulkActionMenu : public QWidget {
    Q_OBJECT
public:
    BulkActionMenu(const QString &label, QList<BulkActionMenuItem> items,
        std::function<void(const QString &value)> onSelected, QWidget *parent = nullptr);

private:
    void open();

    QList<BulkActionMenuItem> _items;
    std::function<void(const QString &)> _onSelected;
    QWidget *_chip;
};
