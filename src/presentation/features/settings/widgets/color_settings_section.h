#pragma once

#include <QList>
#include <QWidget>

#include <optional>
#include <utility>

class QGridLayout;

/// A titled group of colour settings laid out two to a line, each row in a card of its own; an
/// odd last row shares its line with an empty half. The rows are as a rule `ColorPickerTile`s.
class ColorSettingsSection : public QWidget {
    Q_OBJECT
public:
    /// Takes the rows.
    ColorSettingsSection(
        const QString &title, const QList<QWidget *> &rows, QWidget *parent = nullptr);

    /// The line and the half (0 left, 1 right) where `row` stands; none for another view.
    [[nodiscard]] std::optional<std::pair<int, int>> placeOf(const QWidget *row) const;

private:
    QGridLayout *_grid;
};
