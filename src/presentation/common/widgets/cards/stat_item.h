#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

enum class StatItemLayout { valueTop, compact };

struct StatItemOptions {
    QString value;
    QString label;
    QString icon;
    QString sublabel;
    QColor color;
    StatItemLayout layout = StatItemLayout::valueTop;
};

/// A small figure with its label, or just an icon and the figure when compact.
class StatItem : public QWidget {
    Q_OBJECT
public:
    explicit StatItem(StatItemOptions options, QWidget *parent = nullptr);
};
