#pragma once

#include "data/models/quotes/fulfillment.h"
#include "presentation/features/orders/fulfillment/delivery_check_rules.h"

#include <QList>
#include <QWidget>

class AppLocalizations;
class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace ui {
class Button;
class IconButton;
class TextField;
} // namespace ui

/// One box of the delivery check: its SKU, description and count, the four status segments
/// and, for a problem, the boxes affected, the photo and the note. It shows the check it is
/// given and tells what the user chose; the screen keeps the checks.
class DeliveryCheckBoxRow : public QWidget {
    Q_OBJECT
public:
    DeliveryCheckBoxRow(const AppLocalizations &l10n, OrderBox box, QWidget *parent = nullptr);

    [[nodiscard]] const OrderBox &box() const { return _box; }
    void showCheck(const BoxCheck &check);

signals:
    void statusChosen(const QString &status);
    void stepped(int delta);
    void photoRequested();
    void noteEdited(const QString &note);

private:
    void buildProblemPart(const AppLocalizations &l10n);

    OrderBox _box;
    QList<QAbstractButton *> _segments;
    QVBoxLayout *_lines;
    QWidget *_problem = nullptr;
    QLabel *_countLabel = nullptr;
    ui::IconButton *_minus = nullptr;
    ui::IconButton *_plus = nullptr;
    QLabel *_affected = nullptr;
    ui::Button *_photo = nullptr;
    QWidget *_thumbnail = nullptr;
    QString _thumbnailUrl;
    ui::TextField *_note = nullptr;
};
