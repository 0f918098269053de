/*
 * Turns one drawing into named file contents ready to deliver, picking the export by a plain text
 * kind. Every file name starts from the same base, and the tests run in order until one returns.
 * The cut list is built from the document, the box specs and the stock, and the cutting plan is
 * made from that list in turn, so the plan, CNC and label exports all rest on the same inputs.
 */
#include "features/layout/shop/shop_exports.h"

#include "core/utils/file_download_helper.h"
#include "core/utils/pdf_fonts.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/shop/cnc_sheets_dxf.h"
#include "features/layout/shop/cutting_plan_pdf.h"
#include "features/layout/shop/layout_dxf.h"
#include "features/layout/shop/part_labels_pdf.h"
#include "features/layout/shop/scene_obj.h"
#include "features/layout/shop/shop_csv.h"

using namespace Qt::StringLiterals;

namespace layout {

QString shopFileBase(const QString &projectId)
{
    return FileDownloadHelper::plainFileName(u"kitchen-"_s + projectId.section(u'-', 0, 0));
}

QList<ShopFile> shopExportFiles(
    const QString &kind, const ShopExportInputs &inputs, const AppLocalizations &l10n)
{
    const QString base = shopFileBase(inputs.projectId);
    // Both steps are lambdas so that their work is done only by a kind that calls them: "dxf" and
    // the 3D model use neither.
    const auto parts = [&] { return cutList(inputs.doc, inputs.specs, l10n, inputs.stock); };
    const auto plan = [&] { return cuttingPlan(parts(), inputs.stock, inputs.prefs); };
    if (kind == u"plan"_s)
        return { { base + u"-cutting-plan.pdf"_s,
            buildCuttingPlanPdf(plan(), l10n, PdfFonts::shared().loadTheme()) } };
    if (kind == u"cnc"_s)
        return { { base + u"-cnc-sheets.dxf"_s, cuttingPlanDxf(plan(), l10n).toLatin1() } };
    if (kind == u"labels"_s)
        return { { base + u"-part-labels.pdf"_s,
            buildPartLabelsPdf(plan(), l10n, inputs.jobName, PdfFonts::shared().loadTheme()) } };
    if (kind == u"csv"_s)
        return { { base + u"-cut-list.csv"_s,
            cutListCsv(parts(), l10n, inputs.prices, inputs.stock, inputs.prefs).toUtf8() } };
    if (kind == u"hardware"_s)
        return { { base + u"-hardware.csv"_s, hardwareListCsv(parts(), l10n).toUtf8() } };
    if (kind == u"doors"_s)
        return { { base + u"-door-order.csv"_s, doorOrderCsv(parts(), l10n).toUtf8() } };
    if (kind == u"dxf"_s)
        return { { base + u".dxf"_s, layoutDxf(inputs.doc, inputs.specs, l10n).toLatin1() } };
    // The scene is given the material file's name up front, so it must match the name that file is
    // delivered under below.
    const SceneFiles scene = sceneObj(
        KitchenScene::fromDoc(inputs.doc), inputs.doorColor, base + u".mtl"_s, inputs.specs);
    return { { base + u".obj"_s, scene.obj.toUtf8() }, { base + u".mtl"_s, scene.mtl.toUtf8() } };
}

} // namespace layout
