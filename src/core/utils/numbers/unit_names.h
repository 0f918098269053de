#pragma once

#include <QString>
#include <QStringList>

/// The names of `count` copies of a unit: a trailing number counts on from itself, keeping its
/// width while it fits ("Box 09", "Box 10"); without one the copies are "Box", "Box 2", ...
QStringList unitNames(const QString &base, int count);
