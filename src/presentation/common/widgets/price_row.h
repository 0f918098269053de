#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>

struct PriceRowOptions {
    QString label;
    QString value;
    bool isTotal = false;
    std::optional<QFont> labelFont;
    std::optional<QFont> valueFont;
    QColor valueColor;
    QString icon;
};

/// One line of a money summary: the label on the left and the formatted amount on the right.
class PriceRow : public QWidget {
    Q_OBJECT
public:
    explicit PriceRow(PriceRowOptions options, QWidget *parent = nullptr);
};
