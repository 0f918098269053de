/*
 * Turns one finding, or just its guideline code, into localized sentences. layCheck first has
 * piecesOf format the measured lengths and look up the names of boxes, runs and walls in the
 * document, then picks the text for the code; the two aisle codes go on to aisleSentence, which
 * words them by whether a freestanding run is involved. layCheckRule needs no document, since its
 * lengths are constants in inches. Every length passes through checkLength, so measured and
 * required values appear in the same shop units.
 */
#include "presentation/features/layout/design_checks/design_check_texts.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_design_checks.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"

using namespace Qt::StringLiterals;
using layout::GuidelineCode;

namespace {

// Reads the shop units on each call, so a text built after the units change follows the new
// setting. `inches` is in inches whatever the shop displays; `feet` is passed on to the formatter
// and is set just for the work triangle lengths.
QString checkLength(double inches, bool feet = false)
{
    return layout::formatInches(inches, feet, layout::ShopUnits::current());
}

// The triangle codes get their lengths with the feet flag. The limits in layCheck and layCheckRule
// pass true by hand, so a new triangle code must be added here too or its measured length and its
// limits would be written differently.
bool isTriangle(GuidelineCode code)
{
    return code == GuidelineCode::triangleLeg || code == GuidelineCode::triangleTotal;
}

// Gives null both when the finding has no other id and when that id belongs to something that
// isn't a run, such as a wall; callers use this to tell the two kinds of sentence apart. The
// pointer leads into the document's runs, so it must not be kept beyond the document.
const layout::FreestandingRun *runOfFinding(
    const layout::LayoutDocument &doc, const std::optional<QString> &id)
{
    for (const layout::FreestandingRun &run : doc.runs()) {
        if (id && run.id == *id)
            return &run;
    }
    return nullptr;
}

// The named pieces of one finding's sentence.
struct CheckPieces {
    // The measured and the required length, already formatted. A value missing from the finding is
    // written as a zero length here, so whether it was measured has to be asked of the finding,
    // not of this text.
    QString m;
    QString r;
    // Names of the first and second box id of the finding, empty when it lists fewer ids.
    QString box0;
    QString box1;
    // Filled only when the finding's other id is a run; `other` is filled from the same id
    // whenever there is one.
    QString run;
    QString wall;
    QString other;
};

// Tolerates an index past the end: a finding with one id gives an empty text for index 1, which
// lets piecesOf ask for two boxes whatever the code is.
QString boxLabel(const layout::LayoutDocument &doc, const QStringList &ids, qsizetype index,
    const QHash<QString, QString> &skuByItemId)
{
    if (index >= ids.size())
        return {};
    for (const layout::BoxPlacement &box : doc.placements()) {
        if (box.id == ids.at(index))
            return boxName(box, skuByItemId);
    }
    // An id that no placed box carries is shown as it is, so the sentence still names something.
    return ids.at(index);
}

// Fills every piece regardless of the code and leaves it to layCheck to pick those its sentence
// uses. Absent parts become empty texts rather than errors.
CheckPieces piecesOf(const AppLocalizations &l10n, const layout::GuidelineFinding &finding,
    const layout::LayoutDocument &doc, const QHash<QString, QString> &skuByItemId)
{
    const bool feet = isTriangle(finding.code);
    const layout::FreestandingRun *run = runOfFinding(doc, finding.otherId);
    return {
        .m = checkLength(finding.m.value_or(0), feet),
        .r = checkLength(finding.r.value_or(0), feet),
        .box0 = boxLabel(doc, finding.ids, 0, skuByItemId),
        .box1 = boxLabel(doc, finding.ids, 1, skuByItemId),
        .run = run ? runLabel(l10n, doc, *run) : QString(),
        .wall = finding.wallId ? areaName(l10n, doc, *finding.wallId) : QString(),
        .other = finding.otherId ? areaName(l10n, doc, *finding.otherId) : QString(),
    };
}

// Chooses among four sentences: walkway or work aisle, each either between two areas or beside a
// freestanding run. Callers must pass one of those two codes, because everything that isn't a
// walkway is worded as a work aisle.
QString aisleSentence(const AppLocalizations &l10n, const layout::GuidelineFinding &finding,
    const layout::LayoutDocument &doc, const CheckPieces &p)
{
    const bool acrossRun = runOfFinding(doc, finding.otherId) != nullptr;
    if (finding.code == GuidelineCode::walkway) {
        // The run sentence states the fixed 36 inches, while the one between two areas takes the
        // required length from the finding.
        return acrossRun ? texts::layIslandClearance(l10n, p.run, p.m, p.wall, checkLength(36))
                         : texts::checkWalkway(l10n, p.wall, p.other, p.m, p.r);
    }
    return acrossRun ? texts::checkRunWorkAisle(l10n, p.run, p.m, p.wall, p.r, checkLength(48))
                     : texts::checkWorkAisle(l10n, p.wall, p.other, p.m, p.r, checkLength(48));
}

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a code is added. A code without a case falls through to the empty result, which the sheet
// shows as a blank title.
std::optional<QString> layCheck(const AppLocalizations &l10n,
    const layout::GuidelineFinding &finding, const layout::LayoutDocument &doc,
    const QHash<QString, QString> &skuByItemId)
{
    const CheckPieces p = piecesOf(l10n, finding, doc, skuByItemId);
    switch (finding.code) {
    case GuidelineCode::rangeLanding:
    case GuidelineCode::sinkLanding:
        return texts::checkLanding(l10n, p.box0, p.m, p.r);
    case GuidelineCode::rangeBehind:
        return texts::checkRangeBehind(l10n, p.box0, p.m, p.run, p.r);
    case GuidelineCode::rangeUnderWindow:
        return texts::checkRangeUnderWindow(l10n, p.box0, p.wall);
    case GuidelineCode::rangeNoHood:
        return texts::checkRangeNoHood(l10n, p.box0);
    case GuidelineCode::cabinetOverRange:
        // The second box leads this sentence and the first one follows, the reverse of the
        // triangle leg below. The order of the ids in the finding therefore matters.
        return texts::checkCabinetOverRange(l10n, p.box1, p.m, p.box0, p.r, checkLength(24));
    case GuidelineCode::refrigeratorLanding:
        return texts::checkRefrigeratorLanding(l10n, p.box0, p.m, checkLength(48), p.r);
    case GuidelineCode::ovenLanding:
        return texts::checkOvenLanding(l10n, p.box0, p.m, checkLength(48), p.r);
    case GuidelineCode::prepArea:
        return texts::checkPrepArea(l10n, p.box0, p.m, p.r);
    case GuidelineCode::dishwasherSink:
        // Tests the finding itself, because p.m would read as a zero length when nothing was
        // measured. Without a measurement the sentence leaves the distance out and names just the
        // box and the required length.
        return finding.m ? texts::checkDishwasherSink(l10n, p.box0, p.m, p.r)
                         : texts::checkDishwasherNoSink(l10n, p.box0, p.r);
    case GuidelineCode::dishwasherStanding:
        return texts::checkDishwasherStanding(l10n, p.box0, p.m, p.other, p.r);
    case GuidelineCode::cornerClash:
        return texts::checkCornerClash(l10n, p.box0, p.other);
    case GuidelineCode::walkway:
    case GuidelineCode::workAisle:
        return aisleSentence(l10n, finding, doc, p);
    case GuidelineCode::triangleLeg:
        // The limits are 48 and 108 inches, which is 4 and 9 feet, given with the same feet flag
        // that piecesOf used for the measured leg.
        return texts::checkTriangleLeg(
            l10n, p.box0, p.box1, p.m, checkLength(48, true), checkLength(108, true));
    case GuidelineCode::triangleTotal:
        return texts::checkTriangleTotal(l10n, p.m, p.r);
    case GuidelineCode::toiletClearance:
        return texts::checkToiletClearance(l10n, p.box0, p.m, p.r, checkLength(18));
    case GuidelineCode::noAppliances:
        return texts::checkNoAppliances(l10n);
    case GuidelineCode::noSize:
        return texts::checkNoSize(l10n, p.box0, p.m);
    }
    return std::nullopt;
}

// Covers the same codes as layCheck, so each finding with a sentence also has a rule under it. The
// numbers are written out here, apart from the checks that produce the findings; a changed limit
// has to be changed in both places.
std::optional<QString> layCheckRule(const AppLocalizations &l10n, GuidelineCode code)
{
    switch (code) {
    case GuidelineCode::rangeLanding:
        return texts::ruleRangeLanding(l10n, checkLength(12), checkLength(15));
    case GuidelineCode::rangeBehind:
        return texts::ruleRangeBehind(l10n, checkLength(9));
    case GuidelineCode::rangeUnderWindow:
        return texts::ruleRangeUnderWindow(l10n);
    case GuidelineCode::rangeNoHood:
        return texts::ruleRangeNoHood(l10n);
    case GuidelineCode::cabinetOverRange:
        return texts::ruleCabinetOverRange(l10n, checkLength(30), checkLength(24));
    case GuidelineCode::refrigeratorLanding:
        return texts::ruleRefrigeratorLanding(l10n, checkLength(15), checkLength(48));
    case GuidelineCode::ovenLanding:
        return texts::ruleOvenLanding(l10n, checkLength(15), checkLength(48));
    case GuidelineCode::sinkLanding:
        return texts::ruleSinkLanding(l10n, checkLength(24), checkLength(18), checkLength(3));
    case GuidelineCode::prepArea:
        return texts::rulePrepArea(l10n, checkLength(36));
    case GuidelineCode::dishwasherSink:
        return texts::ruleDishwasherSink(l10n, checkLength(36));
    case GuidelineCode::dishwasherStanding:
        return texts::ruleDishwasherStanding(l10n, checkLength(21));
    case GuidelineCode::cornerClash:
        return texts::ruleCornerClash(l10n);
    case GuidelineCode::walkway:
        return texts::ruleWalkway(l10n, checkLength(36));
    case GuidelineCode::workAisle:
        return texts::ruleWorkAisle(l10n, checkLength(42), checkLength(48));
    case GuidelineCode::toiletClearance:
        return texts::ruleToiletClearance(l10n, checkLength(15), checkLength(18));
    case GuidelineCode::noAppliances:
        return texts::ruleNoAppliances(l10n);
    case GuidelineCode::noSize:
        return texts::ruleNoSize(l10n);
    case GuidelineCode::triangleLeg:
    case GuidelineCode::triangleTotal:
        // A single leg and the whole triangle share one rule: legs from 48 to 108 inches (4 to 9
        // feet) and a total of 312 inches (26 feet).
        return texts::ruleTriangle(
            l10n, checkLength(48, true), checkLength(108, true), checkLength(312, true));
    }
    return std::nullopt;
}
