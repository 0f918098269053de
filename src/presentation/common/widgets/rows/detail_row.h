#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

/// A label and its value side by side, the label in a column of fixed width.
class DetailRow : public QWidget {
    Q_OBJECT
public:
    DetailRow(const QString &label, const QString &value, int labelWidth = 140,
        QColor valueColor = {}, std::optional<int> valueWeight = std::nullopt,
        QWidget *parent = nullptr);
};
