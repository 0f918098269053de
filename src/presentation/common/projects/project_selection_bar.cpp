/*
 * Lays out a count, a toggle button and a close button in one row and turns clicks into signals,
 * without changing a selection itself. The owner passes the count and coverage to setSelection,
 * which stores them and rewrites the texts. The stored coverage also decides which signal the next
 * toggle click emits.
 */
#include "presentation/common/projects/project_selection_bar.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

ProjectSelectionBar::ProjectSelectionBar(QWidget *parent)
    : QWidget(parent)
    , _count(new QLabel)
    , _toggle(new ui::Button(QString(), ui::Button::Variant::Text))
    , _close(new ui::IconButton(u"close"_s))
{
    setObjectName(u"projectSelectionBar"_s);
    _count->setObjectName(u"selectionCount"_s);
    _toggle->setObjectName(u"selectionToggle"_s);
    _close->setObjectName(u"selectionClose"_s);
    const ui::Theme &theme = ui::theme();
    _count->setFont(theme.font(theme.text.titleSmall));
    keepTextColor(_count, [] { return ui::theme().colors.onPrimaryContainer; });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.xs, theme.spacing.sm, theme.spacing.xs);
    row->addWidget(_count);
    row->addStretch(1);
    row->addWidget(_toggle);
    row->addWidget(_close);
    connect(_toggle, &ui::Button::clicked, this, [this] {
        // Read at click time, so the signal agrees with the label that retranslate last set from
        // the same flag.
        if (_coversShown)
            emit deselectAllPressed();
        else
            emit selectAllPressed();
    });
    connect(_close, &ui::IconButton::clicked, this, &ProjectSelectionBar::closePressed);
}

void ProjectSelectionBar::setSelection(int count, bool coversShown)
{
    _selected = count;
    _coversShown = coversShown;
    retranslate();
}

void ProjectSelectionBar::retranslate()
{
    // Works from the stored state alone, so a language change needs no new call from the owner.
    // The constructor leaves the count and toggle texts empty until this first runs.
    const AppLocalizations l10n = pageTexts(this);
    _count->setText(texts::itemsSelected(l10n, _selected));
    _toggle->setText(_coversShown ? texts::deselectAll(l10n) : texts::selectAll(l10n));
    _close->setToolTip(texts::close(l10n));
}

void ProjectSelectionBar::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    // Takes the colour from the theme at each paint, so no copy of it can go stale.
    painter.fillRect(rect(), theme.colors.primaryContainer);
}

void ProjectSelectionBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        retranslate();
}
