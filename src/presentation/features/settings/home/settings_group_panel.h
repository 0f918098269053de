#pragma once

#include <QWidget>

/// The rounded surface that holds one group of the settings home (its header and its tiles),
/// painted in the current theme's low container colour.
class SettingsGroupPanel : public QWidget {
    Q_OBJECT
public:
    /// Takes `header` (may be null) and `grid`.
    SettingsGroupPanel(QWidget *header, QWidget *grid, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
