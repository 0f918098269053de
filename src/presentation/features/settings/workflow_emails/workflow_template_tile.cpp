/*
 * Lays out one template row and turns clicks and width changes into actions on it. The constructor
 * builds icon, texts and menu from the template and keeps only what later events need: the edit
 * callback, the whole subject and the label that shows it. A click on the row runs the same edit
 * callback that the menu receives. Each resize cuts the subject anew from the kept text.
 */
#include "presentation/features/settings/workflow_emails/workflow_template_tile.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTileLeadingIconSize = 24;
constexpr int kTileFactIconSize = 14;

QLabel *tileMark(const QString &name, const QString &text, PillLabel::Colour background,
    PillLabel::Colour foreground)
{
    // The colours arrive as callables, not as values, so that they can be read from the theme when
    // they are called.
    auto *pill = new PillLabel(std::move(background), std::move(foreground));
    pill->setObjectName(name);
    pill->setTextFormat(Qt::PlainText);
    pill->setFont(ui::theme().font(ui::theme().text.labelSmall));
    pill->setText(text);
    return pill;
}

QLabel *workflowTileIcon(const QString &name, int size, const QColor &colour)
{
    auto *label = new QLabel;
    keepAccentIcon(label, name, size, colour);
    return label;
}

QLabel *tileText(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // Names, subjects and labels are data; plain text keeps markup in them from being interpreted
    // by the label.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    return label;
}

} // namespace

// The edit callback is copied out in the initialiser list, before the body moves the actions into
// the menu. Taking it after that move could leave the row with an empty callback.
WorkflowTemplateTile::WorkflowTemplateTile(const WorkflowEmailTemplate &emailTemplate,
    bool isDefault, const QString &triggerLabel, TemplateActionsMenu::Actions actions,
    QWidget *parent)
    : QWidget(parent)
    , _onEdit(actions.onEdit)
    , _subjectText(emailTemplate.subject)
    , _subject(tileText(u"workflowTemplateSubject"_s, emailTemplate.subject))
{
    setObjectName(u"workflowTemplate-"_s + emailTemplate.id);
    setCursor(Qt::PointingHandCursor);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    const QColor muted = theme.colors.onSurfaceVariant;
    // The lock is muted like the other secondary marks, while a company's own template gets the
    // accent colour.
    QLabel *leading = emailTemplate.isSystem
        ? workflowTileIcon(u"lock"_s, kTileLeadingIconSize, muted)
        : workflowTileIcon(u"email"_s, kTileLeadingIconSize, theme.colors.primary);

    auto *name = new QLabel(emailTemplate.name);
    name->setObjectName(u"workflowTemplateName"_s);
    name->setTextFormat(Qt::PlainText);
    name->setFont(theme.font(theme.text.titleSmall));
    // A plain label asks for at least the width of its text. A minimum of 1 overrides that, so a
    // long name can't force the row wider than the tab.
    name->setMinimumWidth(1);
    auto *title = new QWidget;
    auto *titleRow = ui::row(title, theme.spacing.sm, { name });
    // The two marks are independent: a system template that is in effect carries both, the default
    // mark first.
    if (isDefault) {
        titleRow->addWidget(tileMark(
            u"workflowTemplateDefault"_s, texts::fontSizeDefault(l10n),
            [] { return ui::theme().colors.primaryContainer; },
            [] { return ui::theme().colors.onPrimaryContainer; }));
    }
    if (emailTemplate.isSystem) {
        titleRow->addWidget(tileMark(
            u"workflowTemplateSystem"_s, texts::themeSystem(l10n),
            [] { return ui::theme().colors.surfaceContainerHighest; },
            [] { return ui::theme().colors.onSurfaceVariant; }));
    }
    // Keeps the marks next to the name and leaves the spare width at the end of the row.
    titleRow->addStretch(1);

    keepMutedText(_subject);
    // Lets the label become narrower than its text, without which there would be no narrow width
    // for resizeEvent to cut the subject to.
    _subject->setMinimumWidth(1);
    auto *trigger = tileText(u"workflowTemplateTrigger"_s, triggerLabel);
    keepMutedText(trigger);
    auto *facts = new QWidget;
    auto *factsRow = ui::row(facts, theme.spacing.xs,
        { workflowTileIcon(u"bolt"_s, kTileFactIconSize, muted), trigger });
    if (!emailTemplate.isActive) {
        auto *inactive = tileText(u"workflowTemplateInactive"_s, texts::inactive(l10n));
        keepTextColor(inactive, [] { return ui::theme().colors.error; });
        factsRow->addSpacing(theme.spacing.sm);
        factsRow->addWidget(
            workflowTileIcon(u"visibility_off"_s, kTileFactIconSize, theme.colors.error));
        factsRow->addWidget(inactive);
    }
    factsRow->addStretch(1);

    auto *texts = new QWidget;
    ui::column(texts, theme.spacing.xxs, { title, _subject, facts });
    // Set from the template itself, whatever the caller passed, and before the move on the next
    // line hands the actions over.
    actions.isSystem = emailTemplate.isSystem;
    auto *menu = new TemplateActionsMenu(std::move(actions));
    auto *row = ui::row(this, theme.spacing.lg, { leading, texts, menu },
        { theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm });
    // The texts take all the spare width, which pushes the menu to the right edge.
    row->setStretchFactor(texts, 1);
}

void WorkflowTemplateTile::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A press that is dragged off the row and released outside does nothing, and neither does
    // another button or a row without an edit callback.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && _onEdit)
        _onEdit();
}

// The subject stays on one line, cut with an ellipsis where the row is too narrow.
void WorkflowTemplateTile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = _subject->width();
    // Cuts from the kept text and not from the label's current one, so that a row made wider again
    // regains the words it had lost. A width of 0, before there is room to measure, shows the
    // subject uncut.
    _subject->setText(width > 0
            ? _subject->fontMetrics().elidedText(_subjectText, Qt::ElideRight, width)
            : _subjectText);
}
