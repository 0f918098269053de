#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <optional>

struct SubsectionHeaderOptions {
    QString title;
    QString icon;
    QColor color;
    QMargins padding { 0, 0, 0, 8 };
    int iconSize = 18;
    std::optional<QFont> font;
    QWidget *scopeChip = nullptr;
};

/// A small coloured heading over a group of fields or list entries.
class SubsectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit SubsectionHeader(SubsectionHeaderOptions options, QWidget *parent = nullptr);
};
