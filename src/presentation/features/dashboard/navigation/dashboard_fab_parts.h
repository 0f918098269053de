#pragma once

#include "ui/buttons/state_button.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

/// The dashboard's round main button: a plus in the primary colours while its menu is closed,
/// turned to a cross on the highest surface while it is open; `setOpenness` follows the
/// menu's animation from 0 (closed) to 1 (open).
class DashboardFabButton : public ui::StateButton {
    Q_OBJECT
public:
    explicit DashboardFabButton(QWidget *parent = nullptr);

    void setOpenness(qreal openness);
    [[nodiscard]] qreal openness() const { return _openness; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _openness = 0;
};

/// One entry of the dashboard's floating menu: its label on a chip, then its icon in white on a
/// disc of its colour; a click on either runs the entry.
class DashboardFabEntry : public QWidget {
    Q_OBJECT
public:
    DashboardFabEntry(const QString &label, const QString &icon, const QColor &color,
        std::function<void()> onChosen, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onChosen;
};
