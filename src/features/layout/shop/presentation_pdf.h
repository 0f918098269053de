#pragma once

#include "core/utils/pdf_image.h"
#include "data/models/layout/kitchen_presentation.h"
#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/drawing/orbit_camera.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;
struct PdfTheme;

namespace layout {

// The pictures the document shows from outside: fetched before it is laid out.
struct PresentationPictures {
    std::optional<PdfImage> logo {};
    std::optional<PdfImage> sampleDoor {};
    QList<PdfImage> photos {};
};

struct PresentationInputs {
    OrbitCamera camera;
    KitchenPresentation presentation {};
    LayoutDocument doc;
    QHash<QString, BoxSpec> specs {};
    PresentationPictures pictures {};
    QDate today {};
};

// The client's presentation on landscape Letter pages: a cover with the 3D view, a plate per
// drawing, the selections with the cabinet list, then the photoreal pictures.
QByteArray buildPresentationPdf(
    const PresentationInputs &inputs, const AppLocalizations &l10n, const PdfTheme &theme);

// The captions of the drawings after the 3D view: the plan, each room wall, each run side
// that holds boxes.
QStringList presentationCaptions(const LayoutDocument &doc, const AppLocalizations &l10n);
// "Kitchen design - Lee kitchen.pdf", without the characters file systems refuse; the part of
// the project id before its first hyphen stands in for a missing title.
QString presentationFileName(
    const std::optional<QString> &title, const QString &projectId, const AppLocalizations &l10n);
// "Range 30″ × 2".
QString presentationApplianceLabel(
    const PresentationAppliance &appliance, const AppLocalizations &l10n);
// A room wall or a run of the drawing by its id, else the area's own name.
QString presentationAreaName(
    const PresentationArea &area, const LayoutDocument &doc, const AppLocalizations &l10n);
QString presentationMoldingLabel(const PresentationMolding &molding, const AppLocalizations &l10n);
// The date in the long form of the catalogue's language: "March 7, 2025", "7 de março de 2025".
QString presentationDate(QDate date, const AppLocalizations &l10n);

} // namespace layout
