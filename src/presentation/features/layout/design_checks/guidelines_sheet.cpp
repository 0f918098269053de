/*
 * Lists the findings as cards and hands back the place of the tapped one. ask() builds the sheet's
 * content, opens it and suspends until it closes; in between, a click on a card emits chosen(),
 * which stores the place and accepts the sheet. The constructor sorts the findings, takes their
 * texts from layCheck and layCheckRule and has entry() build each card. A dismissed sheet yields
 * no place.
 */
#include "presentation/features/layout/design_checks/guidelines_sheet.h"

#include "core/config/outside_services.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_islands_checks.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/layout/design_checks/design_check_texts.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Edge length of the mark, used for both the icon and the pixmap so that it isn't scaled.
constexpr int kEntryIcon = 20;

QUrl guideAddress()
{
    return QUrl(OutsideServices::designGuidelinesPage());
}

} // namespace

// The document and the SKU table are needed only while the rows are built; afterwards the cards
// hold finished texts, and later changes to the drawing don't reach them.
GuidelinesSheet::GuidelinesSheet(const layout::LayoutDocument &doc,
    const QHash<QString, QString> &skuByItemId, QList<layout::GuidelineFinding> findings,
    QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"layoutGuidelinesSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    const TvColors &colors = TvColors::of(theme);
    QLabel *title = plainTextLabel(this, "layoutChecksTitle", theme.text.titleMedium);
    title->setText(texts::layChecks(l10n));
    QLabel *source = plainTextLabel(this, "layoutChecksSource", theme.text.bodySmall);
    source->setText(texts::layChecksSource(l10n));
    keepMutedText(source);
    auto *guide = new ui::Button(texts::layChecksGuide(l10n), ui::Button::Variant::Text, this);
    guide->setObjectName(u"layoutChecksGuide"_s);
    guide->setIconName(u"open_in_new"_s);
    connect(guide, &ui::Button::clicked, this, [] { QDesktopServices::openUrl(guideAddress()); });

    // Has no parent yet: the scroll area takes ownership in setWidget below.
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins({});
    rows->setSpacing(theme.spacing.xs);
    const QList<layout::GuidelineFinding> shown = ordered(std::move(findings));
    if (shown.isEmpty()) {
        // Index -1 marks the card for a clear result, which can't be clicked and has no rule line.
        rows->addWidget(entry(-1, u"check_circle_outline"_s, colors[u"success"],
            texts::layChecksClear(l10n), QString()));
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const layout::GuidelineFinding &finding = shown.at(i);
        const bool serious = finding.severity() == layout::GuidelineSeverity::warning;
        // A code without a sentence or rule gives empty texts instead of dropping the row, so the
        // number of cards matches the count on the line that opened the sheet.
        QWidget *row = entry(int(i), serious ? u"warning_amber"_s : u"info_outline"_s,
            colors[serious ? u"danger" : u"warning"],
            layCheck(l10n, finding, doc, skuByItemId).value_or(QString()),
            layCheckRule(l10n, finding.code).value_or(QString()));
        // Either part can be missing: a finding without a wall has no area, and one without ids
        // has no box. With several ids the first one is the target.
        const FindingPlace place { finding.wallId,
            finding.ids.isEmpty() ? std::nullopt : std::optional(finding.ids.first()) };
        // The cast works because entry() makes a ui::Card behind its QWidget return type. The
        // place is captured by value, since the sorted list is gone once the constructor ends.
        connect(qobject_cast<ui::Card *>(row), &ui::Card::clicked, this,
            [this, place] { emit chosen(place); });
        rows->addWidget(row);
    }
    // Takes up the spare height, so a few cards stay at the top instead of spreading out.
    rows->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"layoutChecksList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(theme.spacing.sm);
    layout->addWidget(title);
    layout->addWidget(source);
    layout->addWidget(guide, 0, Qt::AlignLeft);
    layout->addWidget(scroll, 1);
}

// The comparison is true only for a warning against something that isn't one, so two findings of
// the same group count as equal and the stable sort keeps their order. For example, advice A,
// warning B, advice C, warning D becomes B, D, A, C.
QList<layout::GuidelineFinding> GuidelinesSheet::ordered(QList<layout::GuidelineFinding> findings)
{
    std::ranges::stable_sort(findings, [](const auto &a, const auto &b) {
        return a.severity() == layout::GuidelineSeverity::warning
            && b.severity() != layout::GuidelineSeverity::warning;
    });
    return findings;
}

// The index refers to the sorted list and ends up in the object name, such as "layout-check-0" for
// the first card; any negative index gives the clear card.
QWidget *GuidelinesSheet::entry(int index, const QString &icon, const QColor &color,
    const QString &title, const QString &subtitle)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Filled, this);
    card->setObjectName(
        index < 0 ? u"layout-checks-clear"_s : u"layout-check-"_s + QString::number(index));
    card->setClickable(index >= 0);
    auto *row = new QHBoxLayout;
    auto *mark = new QLabel(card);
    mark->setPixmap(ui::icon(icon, color, kEntryIcon).pixmap(kEntryIcon, kEntryIcon));
    row->addWidget(mark, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    QLabel *heading = plainTextLabel(card, "layoutCheckTitle", theme.text.bodyMedium);
    heading->setText(title);
    texts->addWidget(heading);
    // Skipped when empty, so no blank line is left under the title.
    if (!subtitle.isEmpty()) {
        QLabel *rule = plainTextLabel(card, "layoutCheckRule", theme.text.bodySmall);
        rule->setText(subtitle);
        keepMutedText(rule);
        texts->addWidget(rule);
    }
    row->addLayout(texts, 1);
    card->contentLayout()->addLayout(row);
    return card;
}

// The arguments are taken by value because the coroutine outlives the call: its frame has to own
// them rather than refer to the caller's variables.
QCoro::Task<std::optional<FindingPlace>> GuidelinesSheet::ask(QWidget *context,
    layout::LayoutDocument doc, QHash<QString, QString> skuByItemId,
    QList<layout::GuidelineFinding> findings)
{
    auto *content = new GuidelinesSheet(doc, skuByItemId, std::move(findings), context);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content);
    // Shared between the coroutine and the click handler, so the answer doesn't depend on the
    // sheet or its content still existing. It starts empty and stays so unless a card is tapped.
    auto place = std::make_shared<std::optional<FindingPlace>>();
    QPointer guard(sheet);
    connect(content, &GuidelinesSheet::chosen, sheet, [place, guard](const FindingPlace &chosen) {
        *place = chosen;
        // The place is stored before the sheet is accepted, because accepting it ends the wait
        // below, after which the place is read.
        if (guard)
            guard->accept();
    });
    sheet->open();
    co_await DialogClosed(sheet);
    co_return *place;
}
