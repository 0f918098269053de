#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/shop/cut_prefs.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

namespace layout {

struct ShopFile {
    QString name;
    QByteArray bytes;
};

// What one export of the drawing is made from; the prices and the job name come from the
// backend when it answers.
struct ShopExportInputs {
    LayoutDocument doc;
    QHash<QString, BoxSpec> specs;
    QString projectId;
    std::optional<QColor> doorColor;
    CutStock stock; // the company's
    CutPrefs prefs;
    QHash<QString, double> prices;
    std::optional<QString> jobName;
};

// "kitchen-" and the project id up to its first hyphen, made a plain file name.
QString shopFileBase(const QString &projectId);
// The files of one export kind ("plan", "cnc", "labels", "csv", "hardware", "doors", "dxf",
// anything else the 3D model), in the order they are delivered.
QList<ShopFile> shopExportFiles(
    const QString &kind, const ShopExportInputs &inputs, const AppLocalizations &l10n);

} // namespace layout
