#pragma once

#include <QString>

class QWidget;

/// A titled card around content another part of the application builds, with the `trailing`
/// action of its title row when given.
QWidget *projectCard(const QString &title, const QString &icon, QWidget *child, const QString &name,
    QWidget *trailing = nullptr);

/// A titled card whose content another part of the application provides; until it is wired
/// in, the card stands in its place with its title alone and, when given, the `trailing`
/// action of its title row.
QWidget *projectCardSlot(
    const QString &title, const QString &icon, const QString &name, QWidget *trailing = nullptr);
