/*
 * Builds and paints the card of one release from the entry it keeps. The constructor creates the
 * lasting widgets and then runs retranslate(), which writes the texts and makes one row per
 * change; a locale change runs it again. The date has two possible places, the title row or the
 * version line, and placeDate() chooses between them, also on a resize. The static functions turn
 * a change's type string into the label, icon and colour of its row, with a fallback for types
 * they do not know.
 */
#include "presentation/features/changelog/widgets/changelog_entry_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/features/changelog/widgets/changelog_interaction_panel.h"

#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kChangeBlue = argb(fixedcolors::kBlue500);
const QColor kChangeGreen = argb(fixedcolors::kForest);
const QColor kChangeOchre = argb(fixedcolors::kUmber);
const QColor kChangeRed = argb(fixedcolors::kBrick);
// Marks a type that colorForType() does not know. retranslate() compares against it to choose the
// muted label, so a known kind given this same colour would lose its accent.
const QColor kChangeGrey = argb(fixedcolors::kGrey500);
// From this width on the date sits at the end of the title row.
constexpr int kWideCard = 600;
constexpr int kTypeTile = 32;
constexpr qreal kCardRadius = 12;

// Takes the colour by value, so the shared constants above keep their full opacity. `alpha` runs
// from 0 to 1.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// The kind's icon on a square of its colour.
class TypeTile final : public QWidget {
public:
    TypeTile(QString icon, QColor color, QWidget *parent)
        : QWidget(parent)
        , _icon(std::move(icon))
        , _color(std::move(color))
    {
        setFixedSize(kTypeTile, kTypeTile);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, withAlpha(_color, 0.1));
        // The inset of 6 on each side leaves 20 of the tile's 32 pixels for the icon.
        ui::paintIcon(painter, QRectF(rect()).adjusted(6, 6, -6, -6), _icon, _color);
    }

private:
    QString _icon;
    QColor _color;
};

// The day in the catalogue's language, as a short written-out date.
QString formattedDate(const QDate &day, const AppLocalizations &l10n)
{
    // Month names come from the catalogue's language, not the system's, so date and texts agree.
    // In English 5 March 2024 gives "Mar 5, 2024"; a language other than Portuguese and Spanish
    // gets that same order. The quotes around 'de' make it literal text, else its "d" would be
    // read as the day.
    const QLocale locale(l10n.languageCode());
    if (l10n.isPortuguese())
        return locale.toString(day, u"d 'de' MMM 'de' yyyy"_s);
    if (l10n.isSpanish())
        return locale.toString(day, u"d MMM yyyy"_s);
    return locale.toString(day, u"MMM d, yyyy"_s);
}

// The same blue at the same 10 % as the tile of a "feature" row.
QColor latestBackground()
{
    return withAlpha(kChangeBlue, 0.1);
}

QColor latestText()
{
    return readableAccent(kChangeBlue);
}

} // namespace

// The widgets have the card as their parent, so Qt deletes them with it.
ChangelogEntryCard::ChangelogEntryCard(ChangelogEntry entry, bool isLatest, QWidget *parent)
    : QWidget(parent)
    , _entry(std::move(entry))
    , _isLatest(isLatest)
    , _title(new QLabel(this))
    , _latest(new PillLabel([] { return latestBackground(); }, [] { return latestText(); }, this))
    , _titleDate(new QLabel(this))
    , _version(new QLabel(this))
    , _changes(new QWidget(this))
    , _panel(new ChangelogInteractionPanel(this))
{
    setObjectName(u"changelogEntryCard"_s);
    _title->setObjectName(u"changelogEntryTitle"_s);
    _latest->setObjectName(u"changelogLatestBadge"_s);
    _titleDate->setObjectName(u"changelogEntryDate"_s);
    _version->setObjectName(u"changelogEntryVersion"_s);
    const ui::Theme &theme = ui::theme();
    QFont titleFont = theme.font(theme.text.titleMedium);
    titleFont.setBold(true);
    _title->setFont(titleFont);
    _title->setWordWrap(true);
    QFont badgeFont = theme.font(theme.text.labelSmall);
    badgeFont.setBold(true);
    _latest->setFont(badgeFont);
    _latest->setVisible(_isLatest);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont small = theme.font(theme.text.bodySmall);
    // A QFont holds its size in pixels or in points, and pixelSize() is -1 when points were used.
    // Copying whichever unit is set gives the monospaced version the size of the small body text.
    if (small.pixelSize() > 0)
        mono.setPixelSize(small.pixelSize());
    else
        mono.setPointSizeF(small.pointSizeF());
    _version->setFont(mono);
    keepMutedText(_version);
    keepMutedText(_titleDate);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(theme.spacing.sm);
    titleRow->addWidget(_latest, 0, Qt::AlignVCenter);
    // The stretch gives the title the spare width, which pushes the date to the end of the row.
    titleRow->addWidget(_title, 1);
    titleRow->addWidget(_titleDate, 0, Qt::AlignVCenter);

    auto *changes = new QVBoxLayout(_changes);
    changes->setContentsMargins(0, 0, 0, 0);
    changes->setSpacing(theme.spacing.md);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(
        theme.spacing.xl, theme.spacing.lg, theme.spacing.xl, theme.spacing.lg);
    layout->setSpacing(theme.spacing.sm);
    layout->addLayout(titleRow);
    layout->addWidget(_version);
    layout->addWidget(_changes);
    layout->addWidget(new ui::Divider(Qt::Horizontal, this));
    layout->addWidget(_panel);
    // Has to come after the layout of _changes is set, because retranslate() reaches the rows
    // through _changes->layout().
    retranslate();
}

// An unknown type is shown as it arrived, untranslated. A new kind needs a branch here, in
// iconForType() and in colorForType(); the match is exact, so "Fix" is not "fix".
QString ChangelogEntryCard::labelForType(const QString &type, const AppLocalizations &l10n)
{
    if (type == u"feature")
        return texts::changelogFeature(l10n);
    if (type == u"improvement")
        return texts::changelogImprovement(l10n);
    if (type == u"fix")
        return texts::changelogFix(l10n);
    if (type == u"removal")
        return texts::changelogRemoval(l10n);
    return type;
}

QString ChangelogEntryCard::iconForType(const QString &type)
{
    if (type == u"feature")
        return u"auto_awesome"_s;
    if (type == u"improvement")
        return u"trending_up"_s;
    if (type == u"fix")
        return u"build"_s;
    if (type == u"removal")
        return u"remove_circle_outline"_s;
    return u"circle"_s;
}

QColor ChangelogEntryCard::colorForType(const QString &type)
{
    if (type == u"feature")
        return kChangeBlue;
    if (type == u"improvement")
        return kChangeGreen;
    if (type == u"fix")
        return kChangeOchre;
    if (type == u"removal")
        return kChangeRed;
    return kChangeGrey;
}

void ChangelogEntryCard::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _title->setText(_entry.localizedTitle(l10n.languageCode()));
    _latest->setText(texts::latest(l10n));
    // The month name and the order of the date depend on the language too.
    placeDate();
    QLayout *changes = _changes->layout();
    // Empties the layout first, or each run would add the rows a second time. takeAt() hands the
    // item over without deleting anything, so both the row and its item are deleted here, the row
    // first because it is reached through the item. Deleting a row takes its labels and tile
    // along.
    while (QLayoutItem *item = changes->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ChangelogChange &change : _entry.changes) {
        auto *row = new QWidget(_changes);
        row->setObjectName(u"changelogChange"_s);
        const QColor color = colorForType(change.type);
        auto *label = new QLabel(labelForType(change.type, l10n), row);
        label->setObjectName(u"changelogChangeType"_s);
        QFont labelFont = theme.font(theme.text.labelMedium);
        labelFont.setBold(true);
        label->setFont(labelFont);
        if (color == kChangeGrey)
            keepMutedText(label);
        else
            keepAccentText(label, color);
        auto *description = new QLabel(change.localizedDescription(l10n.languageCode()), row);
        description->setObjectName(u"changelogChangeDescription"_s);
        description->setWordWrap(true);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(ui::theme().spacing.xxs);
        texts->addWidget(label);
        texts->addWidget(description);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(theme.spacing.md);
        // Aligned to the top, the tile stays beside the label when the description wraps over
        // several lines.
        rowLayout->addWidget(new TypeTile(iconForType(change.type), color, row), 0, Qt::AlignTop);
        rowLayout->addLayout(texts, 1);
        changes->addWidget(row);
    }
}

// Measures the window rather than the card, so margins around the card do not count. For version
// 2.1.0, a window 600 wide shows "v2.1.0" with the date in the title row; at 599 that label hides
// and the line reads "v2.1.0  ·  Mar 5, 2024". The two-argument arg() fills both places in one
// pass, so a "%" in the version cannot disturb the date.
void ChangelogEntryCard::placeDate()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString date = formattedDate(_entry.displayDate(), l10n);
    const bool wide = window() ? window()->width() >= kWideCard : width() >= kWideCard;
    _titleDate->setText(date);
    _titleDate->setVisible(wide);
    _version->setText(wide ? u"v"_s + _entry.version : u"v%1  ·  %2"_s.arg(_entry.version, date));
}

void ChangelogEntryCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ui::ColorScheme &colors = ui::theme().colors;
    QPainterPath shape;
    // A stroke is centred on its path: with the outline moved in by 1, the 2 pixel pen of the
    // latest release covers 0 to 2 and is not clipped at the widget's edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kCardRadius, kCardRadius);
    painter.fillPath(shape, _isLatest ? colors.surfaceContainerHigh : colors.surfaceContainerLow);
    painter.setPen(
        QPen(_isLatest ? withAlpha(kChangeBlue, 0.3) : colors.outlineVariant, _isLatest ? 2 : 1));
    painter.drawPath(shape);
}

void ChangelogEntryCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeDate();
}

void ChangelogEntryCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}
