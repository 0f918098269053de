#pragma once

#include "ui/buttons/state_button.h"

#include <QColor>
#include <optional>

class QHBoxLayout;

// A chip of the calendar's filter bar: a leading icon or colour square, the label, and while
// active a tint and border in its colour, a bold label and, when it can be cleared, a close
// mark that clears instead of opening.
class CalendarFilterChip : public ui::StateButton {
    Q_OBJECT
public:
    explicit CalendarFilterChip(const QString &label, QWidget *parent = nullptr);

    void setIconName(const QString &name);
    // A small square of this colour in place of the icon.
    void setSwatch(const QColor &color);
    // The tint and border while active; the theme's primary colour when none.
    void setAccent(const QColor &color);
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return _active; }
    void setClearable(bool clearable);
    // Drawn faded, as a type left out while others are chosen.
    void setDimmed(bool dimmed);
    [[nodiscard]] bool isDimmed() const { return _dimmed; }
    [[nodiscard]] QRectF clearArea() const;

    QSize sizeHint() const override;

signals:
    void clearRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] bool showsClear() const { return _active && _clearable; }
    [[nodiscard]] QColor accent() const;

    QString _iconName;
    std::optional<QColor> _swatch;
    std::optional<QColor> _accent;
    bool _active = false;
    bool _clearable = false;
    bool _dimmed = false;
};

// Empties a strip of filter chips and gives it a new row with the filter bar's margins. The chip
// whose click asked for this may still be running, so the old chips are hidden and go later.
QHBoxLayout *restartFilterChipRow(QWidget *strip);
