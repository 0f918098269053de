/*
 * Shows the outcomes of a stage move's actions in a modal dialog, and stays away when there is
 * nothing to tell. The static show() asks isWorthShowing() first, then builds the dialog on the
 * stack and runs it until it is closed. The constructor puts a title row, one tinted box per
 * result from resultRow() and a close button into the base dialog's content layout. The base class
 * computes the surface rectangle, and surfaceGeometry() only steps in when that is too wide.
 */
#include "presentation/common/projects/stage_move/action_results_dialog.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/projects/stage_move/action_result_text.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Used twice for an error row, as the tint of the box and as the base of the message colour; the
// two must stay the same colour for the text to suit its background.
constexpr QRgb kResultErrorTint = fixedcolors::kRed500;
constexpr QRgb kResultOkTint = fixedcolors::kGreen500;
constexpr int kResultsWideMaxWidth = 560;
constexpr int kResultsNarrowMaxWidth = 480;

struct ActionChrome {
    QString label;
    QString iconName;
};

// The type string selects both label and icon. An unknown type is not dropped: its raw name
// becomes the label beside a general icon, so a new type still gets a row.
ActionChrome actionChromeFor(const QString &type, const AppLocalizations &l10n)
{
    if (type == u"notify_client")
        return { texts::notifyClient(l10n), u"mail_outline"_s };
    if (type == u"notify_team")
        return { texts::notifyTeam(l10n), u"groups"_s };
    if (type == u"create_activity")
        return { texts::createScheduledActivity(l10n), u"event"_s };
    if (type == u"send_email")
        return { texts::sendEmail(l10n), u"forward_to_inbox"_s };
    if (type == u"send_contract")
        return { texts::sendContract(l10n), u"description"_s };
    if (type == u"update_field")
        return { texts::updateFields(l10n), u"edit_note"_s };
    if (type == u"request_review")
        return { texts::requestReview(l10n), u"star_outline"_s };
    return { type, u"bolt"_s };
}

// Builds the content first and wraps it in the tinted box last. A result that is not an error gets
// the check icon and the green tint, whether it succeeded or was skipped. The returned box has no
// parent yet; adding it to the dialog's layout gives it one.
QWidget *resultRow(const ActionResult &result, int index, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const QColor muted = theme.colors.onSurfaceVariant;
    const ActionChrome chrome = actionChromeFor(result.type, l10n);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->addWidget(new IconView(result.isError() ? u"error_outline"_s : u"check_circle_outline"_s,
                       20, result.isError() ? theme.colors.error : theme.colors.primary, content),
        0, Qt::AlignTop);
    row->addWidget(new IconView(chrome.iconName, 18, muted, content), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *label = new QLabel(chrome.label, content);
    label->setObjectName(u"resultLabel"_s);
    label->setFont(theme.font(theme.text.bodyMedium.withWeight(600)));
    label->setWordWrap(true);
    setTextColor(label, theme.colors.onSurface);
    texts->addWidget(label);
    auto *message = new QLabel(actionResultText(result, l10n), content);
    message->setObjectName(u"resultMessage"_s);
    // Without this, QLabel would guess the format and could render a message containing markup as
    // rich text.
    message->setTextFormat(Qt::PlainText);
    message->setFont(theme.font(theme.text.bodySmall));
    message->setWordWrap(true);
    // The error colour as the red box lets it be read, in either theme.
    setTextColor(message,
        result.isError() ? GlassAlert::foreground(QColor::fromRgba(kResultErrorTint)) : muted);
    texts->addWidget(message);
    row->addLayout(texts, 1);
    const QColor tint = QColor::fromRgba(result.isError() ? kResultErrorTint : kResultOkTint);
    auto *box = new GlassAlert(content, tint, std::nullopt, QMargins(12, 12, 12, 12), 10);
    // The index makes the name unique within the dialog: the first row is actionResult0, the
    // second actionResult1.
    box->setObjectName(u"actionResult"_s + QString::number(index));
    box->setProperty("resultIsError", result.isError());
    return box;
}

} // namespace

ActionResultsDialog::ActionResultsDialog(const QList<ActionResult> &results, QWidget *parent)
    : ui::Dialog(QString(), parent)
{
    setObjectName(u"actionResultsDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    const ui::Theme &theme = ui::theme();
    // The base is given an empty title, and its label is hidden because the icon and title row
    // below takes its place.
    if (auto *plainTitle = findChild<QLabel *>(u"dialogTitle"_s))
        plainTitle->hide();
    // True for an empty list as well, but show() never gets here with one, since isWorthShowing()
    // is false for it.
    const bool allSucceeded = std::all_of(results.cbegin(), results.cend(),
        [](const ActionResult &result) { return result.isSuccess(); });
    const bool anyFailed = std::any_of(results.cbegin(), results.cend(),
        [](const ActionResult &result) { return result.isError(); });

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(ui::theme().spacing.md);
    auto *icon = new IconView(allSucceeded ? u"check_circle"_s : u"warning"_s, 24,
        allSucceeded ? theme.colors.primary : theme.colors.error);
    icon->setObjectName(allSucceeded ? u"resultsSuccessIcon"_s : u"resultsWarningIcon"_s);
    titleRow->addWidget(icon, 0, Qt::AlignTop);
    auto *title = new QLabel(anyFailed ? texts::workflowActionsPartialTitle(l10n)
                                       : texts::workflowActionsSuccessTitle(l10n));
    title->setObjectName(u"resultsTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge.withWeight(600)));
    title->setWordWrap(true);
    setTextColor(title, theme.colors.onSurface);
    titleRow->addWidget(title, 1);
    contentLayout()->addLayout(titleRow);
    contentLayout()->addSpacing(ui::theme().spacing.lg);
    for (qsizetype i = 0; i < results.size(); ++i) {
        contentLayout()->addWidget(resultRow(results.at(i), int(i), l10n));
        contentLayout()->addSpacing(ui::theme().spacing.sm);
    }
    addAction(texts::close(l10n), ActionRole::Primary, Accepted)->setObjectName(u"resultsClose"_s);
}

// Two skipped results give false, one skipped and one successful give true, and an empty list
// gives false.
bool ActionResultsDialog::isWorthShowing(const QList<ActionResult> &results)
{
    return std::any_of(results.cbegin(), results.cend(),
        [](const ActionResult &result) { return result.isError() || !result.isSkipped(); });
}

// The context becomes the dialog's parent and the source of its language, so a null one shows
// nothing. exec() blocks, which is why the dialog can live on the stack.
void ActionResultsDialog::show(QWidget *context, const QList<ActionResult> &results)
{
    if (!context || !isWorthShowing(results))
        return;
    ActionResultsDialog dialog(results, context);
    dialog.exec();
}

// Narrows the base rectangle to the width limit and centres it again. With an overlay 1000 wide
// and a base width of 800, the limit is 560 and x becomes (1000 - 560) / 2 = 220.
QRect ActionResultsDialog::surfaceGeometry(const QSize &overlay) const
{
    QRect geometry = ui::Dialog::surfaceGeometry(overlay);
    const int maxWidth = overlay.width() >= 600 ? kResultsWideMaxWidth : kResultsNarrowMaxWidth;
    if (geometry.width() <= maxWidth)
        return geometry;
    // Narrower text wraps onto more lines, so the height is asked for again at the new width. It
    // is capped to leave 24 pixels above and below: an overlay 700 high allows at most 652. A
    // result of zero or less means the surface has no height that depends on width, and the base
    // height stays.
    const int height = surface()->heightForWidth(maxWidth) > 0
        ? qMin(surface()->heightForWidth(maxWidth), overlay.height() - 48)
        : geometry.height();
    return { (overlay.width() - maxWidth) / 2, (overlay.height() - height) / 2, maxWidth, height };
}
