#pragma once

#include "data/models/company/facility.h"

#include "ui/card.h"

#include <QString>

class AppLocalizations;
class QMouseEvent;

/// One facility of the facilities page: its name, badges, code, address and project counts, and
/// a menu of what can be done with it. The main facility offers only its service areas.
class FacilityCard : public ui::Card {
    Q_OBJECT
public:
    FacilityCard(const AppLocalizations &l10n, const Facility &facility, QWidget *parent = nullptr);

    /// The entries of the card's menu, as the values it answers: the context menu also starts
    /// with "open".
    static QStringList menuValues(const Facility &facility, bool contextMenu);

signals:
    /// "open", "service_areas", "set_main", "toggle_active" or "delete".
    void chosen(const QString &value);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void openMenu(const QPoint &globalPosition, bool contextMenu);

    Facility _facility;
};
