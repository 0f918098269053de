#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

struct PriceRowOptions {
    QString label;
    QString value;
    bool isTotal = false;
    std::optional<QFont> labelFont;
    std::optional<QFont> valueFont;
    QColor valueColor;
    /// Tints the label and the icon; the theme's text colour when unset.
    QColor labelColor;
    QString icon;
};

/// One line of a money summary: the label on the left and the formatted amount on the right.
class PriceRow : public QWidget {
    Q_OBJECT
public:
    explicit PriceRow(PriceRowOptions options, QWidget *parent = nullptr);

    /// Shows a new amount, for a row that follows changing figures.
    void setValue(const QString &value);
    void setLabel(const QString &label);

private:
    void addValue(const QString &value);

    PriceRowOptions _options;
    QLabel *_label = nullptr;
    QLabel *_value = nullptr;
};
