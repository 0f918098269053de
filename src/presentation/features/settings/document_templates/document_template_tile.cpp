/*
 * Draws one template row and turns mouse input into signals; it changes no stored data itself. The
 * constructor keeps the full name and summary, and elide() writes cut versions of them into the
 * labels, again after each resize. A click on the row and the menu's edit entry emit the same
 * signal, so the owner needs one handler for both. The badge is created only for the default
 * template, and the width calculation allows for its absence.
 */
#include "presentation/features/settings/document_templates/document_template_tile.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTemplateIconSize = 24;

QLabel *defaultBadge(const QString &text)
{
    auto *badge = new PillLabel([] { return ui::theme().colors.primaryContainer; },
        [] { return ui::theme().colors.onPrimaryContainer; });
    badge->setObjectName(u"documentTemplateDefault"_s);
    badge->setTextFormat(Qt::PlainText);
    badge->setFont(ui::theme().font(ui::theme().text.labelSmall));
    badge->setText(text);
    return badge;
}

} // namespace

DocumentTemplateTile::DocumentTemplateTile(DocumentTemplate documentTemplate, QWidget *parent)
    : QWidget(parent)
    , _template(std::move(documentTemplate))
    , _name(new QLabel)
    , _subtitle(new QLabel)
    , _menu(new ui::IconButton(u"more_vert"_s))
{
    setObjectName(u"documentTemplate-"_s + _template.id);
    setCursor(Qt::PointingHandCursor);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *icon = new QLabel;
    keepAccentIcon(icon, u"description"_s, kTemplateIconSize, theme.colors.primary);
    _name->setObjectName(u"documentTemplateName"_s);
    _name->setTextFormat(Qt::PlainText);
    _name->setFont(theme.font(theme.text.titleMedium));
    // The tooltip carries the whole name, which the label may show cut.
    _name->setToolTip(_template.name);
    // The labels shrink below their text; elide() cuts the text to what is left.
    _name->setMinimumWidth(1);
    _subtitle->setMinimumWidth(1);
    _subtitleText = describeDocumentTemplate(l10n, _template);
    _subtitle->setObjectName(u"documentTemplateSummary"_s);
    _subtitle->setTextFormat(Qt::PlainText);
    keepMutedText(_subtitle);
    _menu->setObjectName(u"documentTemplateMenu"_s);
    connect(_menu, &ui::IconButton::clicked, this, &DocumentTemplateTile::openMenu);

    auto *title = new QWidget;
    auto *titleRow = ui::row(title, theme.spacing.sm, { _name });
    if (_template.isDefault) {
        _badge = defaultBadge(texts::defaultBadge(l10n));
        titleRow->addWidget(_badge);
    }
    titleRow->addStretch(1);
    auto *texts = new QWidget;
    ui::column(texts, theme.spacing.xxs, { title, _subtitle });
    auto *row = ui::row(this, theme.spacing.lg, { icon, texts, _menu },
        { theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm });
    // Gives spare width to the texts, which keeps the menu button at the row's end.
    row->setStretchFactor(texts, 1);
    elide();
}

void DocumentTemplateTile::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a left release inside the row counts, so pressing, dragging off and letting go opens
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit editRequested();
}

void DocumentTemplateTile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elide();
}

// Name and summary on one line each, cut with an ellipsis where the row is too narrow.
void DocumentTemplateTile::elide()
{
    // With no width to cut to, the full text is set instead of a bare ellipsis.
    const auto cut = [](QLabel *label, const QString &text, int width) {
        label->setText(
            width > 0 ? label->fontMetrics().elidedText(text, Qt::ElideRight, width) : text);
    };
    // What the badge takes from the title row, gap included: a 50 pixel badge with an 8 pixel gap
    // leaves 142 of 200 for the name.
    const int badge = _badge ? _badge->sizeHint().width() + ui::theme().spacing.sm : 0;
    // Measured from the title row, not from the label: the label's own width follows the text it
    // shows, so a cut name would not grow back when the row widens.
    cut(_name, _template.name, _name->parentWidget()->width() - badge);
    cut(_subtitle, _subtitleText, _subtitle->width());
}

void DocumentTemplateTile::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.addItem(u"edit"_s, texts::editTemplate(l10n), kEdit);
    menu.addItem(u"content_copy"_s, texts::duplicateTemplate(l10n), kDuplicate);
    if (!_template.isDefault)
        menu.addItem(u"star_border"_s, texts::setAsDefault(l10n), kSetDefault);
    menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), kDelete);
    // Opens at the button's lower left corner, in screen coordinates; an empty result means that
    // no entry was chosen.
    const std::optional<QVariant> chosen
        = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (!chosen)
        return;
    switch (chosen->toInt()) {
    case kEdit:
        emit editRequested();
        break;
    case kDuplicate:
        emit duplicateRequested();
        break;
    case kSetDefault:
        emit setDefaultRequested();
        break;
    // kDelete lands here, as does every value without a case, so a new menu entry needs its own
    // case above.
    default:
        emit deleteRequested();
        break;
    }
}
