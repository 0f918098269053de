#pragma once

#include "presentation/features/settings/preferences/preference_options.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace ui {
class Slider;
}

/// One scale of the look: its title and a badge with the current stop, a slider over the
/// stops and their labels. Every position is reported; `letGo` tells whether the user let go
/// of the slider there (a key press or a click lets go at once).
class ScaleRow : public QWidget {
    Q_OBJECT
public:
    ScaleRow(const QString &icon, const QString &title, QList<ScaleStop> stops,
        std::function<void(double value, bool letGo)> onChange, QWidget *parent = nullptr);

    /// Shows `value` without reporting it; a slider being dragged keeps its position.
    void setValue(double value);
    [[nodiscard]] QString badgeText() const;
    [[nodiscard]] ui::Slider *slider() const { return _slider; }

private:
    void report(bool letGo);

    QList<ScaleStop> _stops;
    std::function<void(double, bool)> _onChange;
    QLabel *_badge;
    ui::Slider *_slider;
    QList<QLabel *> _labels;
};
