#pragma once

#include "data/models/administration/trash_item.h"

#include <QDateTime>
#include <QWidget>

class AppLocalizations;
struct TrashKind;

/// Under a deleted record's title: how long ago it was deleted and by whom, joined by " · ";
/// empty when the record tells neither.
QString trashMetaLine(const AppLocalizations &l10n, const TrashItem &item, const QDateTime &now);

/// One deleted record: its picture or the kind's icon, its title, subtitle and meta line, and
/// the button that asks to restore it.
class TrashItemCard : public QWidget {
    Q_OBJECT
public:
    TrashItemCard(const AppLocalizations &l10n, const TrashItem &item, const TrashKind &kind,
        const QDateTime &now, QWidget *parent = nullptr);

signals:
    void restoreRequested();
};
