#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// The ten colours people are told apart by on calendar boards and route plans, slot 0 to 9.
const QList<QColor> &personPalette();

/// A stable colour for each distinct person: the same ids give the same colours whatever their
/// order, and no two share a colour while fewer than eleven are shown.
QHash<QString, QColor> personColors(const QStringList &ids);
