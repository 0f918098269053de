#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

/// One entry of a dropdown: its value and how it shows, a plain text with an optional icon.
struct DropdownItem {
    QVariant value;
    QString text;
    QString iconName;
    QColor iconColor;
};

/// The entries whose text or value contains `query`, ignoring case only (blanks count); all of
/// them for an empty query.
QList<DropdownItem> filterDropdownItems(const QList<DropdownItem> &items, const QString &query);
