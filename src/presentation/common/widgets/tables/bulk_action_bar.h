#pragma once

#include <QList>
#include <QString>
#include <QWidget>

/// The bar under a table while rows are selected: the count on the left, the actions on the right.
class BulkActionBar : public QWidget {
    Q_OBJECT
public:
    BulkActionBar(const QString &label, QList<QWidget *> actions, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
