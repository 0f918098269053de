/*
 * Shows a checklist's history as a header above a body of entry lines. The constructor sorts the
 * entries once, and render() then builds both widgets from the entries and the expanded flag.
 * Folding goes through setExpanded(), which sets the flag and renders again, whether the header or
 * the button asked for it. The time is the one given at construction, so entries keep their
 * wording when the section is rendered again.
 */
#include "presentation/common/checklist/checklist_history_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/checklist/checklist_rules.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCollapsedEntries = 3;

QWidget *historyLine(
    const ChecklistHistoryEntry &entry, const QDateTime &now, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    line->setObjectName(u"checklistHistoryEntry"_s);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    // The dot is in the primary colour for a ticked item and muted for a cleared one, and stays
    // beside the first line when the text wraps.
    row->addWidget(new IconView(u"circle"_s, 8,
                       entry.newValue ? theme.colors.primary : theme.colors.onSurfaceVariant),
        0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *what = new QLabel(checklistHistoryText(entry, l10n));
    // checklistHistoryText() returns markup with the names already escaped.
    what->setTextFormat(Qt::RichText);
    what->setWordWrap(true);
    texts->addWidget(what);
    auto *when = new QLabel(checklistHistoryTime(entry.changedAt, now, l10n));
    when->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(when);
    texts->addWidget(when);
    row->addLayout(texts, 1);
    return line;
}

} // namespace

ChecklistHistorySection::ChecklistHistorySection(
    QList<ChecklistHistoryEntry> entries, QDateTime now, QWidget *parent)
    : QWidget(parent)
    , _entries(std::move(entries))
    , _now(std::move(now))
{
    setObjectName(u"checklistHistory"_s);
    // Compares b with a to put the newest first; being stable, it leaves entries of the same
    // moment in the order given.
    std::stable_sort(_entries.begin(), _entries.end(),
        [](const ChecklistHistoryEntry &a, const ChecklistHistoryEntry &b) {
            return b.changedAt.isBefore(a.changedAt);
        });
    // render() adds to this layout, so it must exist before the first call.
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    render();
}

void ChecklistHistorySection::setExpanded(bool expanded)
{
    // With three entries or fewer there is nothing to unfold, so the flag stays false and a click
    // on the header changes nothing.
    if (_entries.size() <= kCollapsedEntries || expanded == _expanded)
        return;
    _expanded = expanded;
    render();
}

void ChecklistHistorySection::mouseReleaseEvent(QMouseEvent *event)
{
    // The header's geometry is in this widget's coordinates, as is the event's position, so the
    // two compare directly.
    if (_header && _header->geometry().contains(event->position().toPoint()))
        setExpanded(!_expanded);
    QWidget::mouseReleaseEvent(event);
}

void ChecklistHistorySection::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // The "See more" button sits in the old body and may be the sender of the click being handled,
    // so the old widgets are deleted later, not here. Hiding them takes them out of the layout's
    // space meanwhile.
    for (QWidget *old : { _header, _body }) {
        if (old) {
            old->hide();
            old->deleteLater();
        }
    }
    const bool folds = _entries.size() > kCollapsedEntries;
    _header = new QWidget(this);
    auto *head = new QHBoxLayout(_header);
    head->setContentsMargins(0, 0, 0, 0);
    head->addWidget(new IconView(u"history"_s, 18, theme.colors.onSurfaceVariant));
    auto *title = new QLabel(texts::approvalHistory(l10n));
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    keepMutedText(title);
    head->addWidget(title, 1);
    if (folds) {
        _header->setCursor(Qt::PointingHandCursor);
        // Lets clicks on the header and its labels reach this section, whose mouseReleaseEvent()
        // does the toggling.
        _header->setAttribute(Qt::WA_TransparentForMouseEvents);
        head->addWidget(new IconView(_expanded ? u"keyboard_arrow_up"_s : u"keyboard_arrow_down"_s,
            20, theme.colors.onSurfaceVariant));
    }
    layout()->addWidget(_header);
    _body = new QWidget(this);
    auto *column = new QVBoxLayout(_body);
    column->setContentsMargins(0, ui::theme().spacing.xs, 0, 0);
    // Five entries show three while folded, and the button below then announces the remaining 5 -
    // 3 = 2.
    const qsizetype shown
        = _expanded ? _entries.size() : qMin<qsizetype>(kCollapsedEntries, _entries.size());
    for (qsizetype index = 0; index < shown; ++index)
        column->addWidget(historyLine(_entries.at(index), _now, l10n));
    if (folds && !_expanded) {
        auto *more
            = new ui::Button(texts::seeMoreChanges(l10n, _entries.size() - kCollapsedEntries),
                ui::Button::Variant::Text);
        more->setObjectName(u"checklistHistoryMore"_s);
        more->setIconName(u"expand_more"_s);
        connect(more, &ui::Button::clicked, this, [this] { setExpanded(true); });
        column->addWidget(more, 0, Qt::AlignLeft);
    }
    layout()->addWidget(_body);
}
