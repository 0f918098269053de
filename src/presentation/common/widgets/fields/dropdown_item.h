#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

/// One entry of a dropdown: its value and how it shows, a plain text with an optional icon.
struct DropdownItem {
    QVariant value;
    QString text;
    QString iconName;
    QColor iconColor;
    /// Shown in front of the text in place of the icon (an avatar, say); called for each view.
    std::function<QWidget *()> leading = {};
    /// A second line under the text in the menu.
    QString subtitle = {};
    /// The text's colour in the theme shown (asked again after a change of theme); the theme's
    /// text colour when none.
    std::function<QColor()> textColor = {};
    /// The text in italics, in the menu and in the field.
    bool italic = false;
    /// The family the text is written in, in the menu and in the field; the theme's when empty.
    QString fontFamily = {};
};

/// The entries whose text or value contains `query`, ignoring case only (blanks count); all of
/// them for an empty query.
QList<DropdownItem> filterDropdownItems(const QList<DropdownItem> &items, const QString &query);
