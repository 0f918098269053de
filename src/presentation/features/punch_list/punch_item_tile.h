#pragma once

#include "data/models/projects/punch_item.h"

#include <QWidget>

class AppLocalizations;

/// One punch item in the list: its picture (or an open or fixed mark), its description (struck
/// through once fixed), its location, assignee and fix, and a chevron or a check.
class PunchItemTile : public QWidget {
    Q_OBJECT
public:
    PunchItemTile(const AppLocalizations &l10n, PunchItem item, QWidget *parent = nullptr);

    [[nodiscard]] const PunchItem &item() const { return _item; }

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    PunchItem _item;
};
