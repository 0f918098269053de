/*
 * Shows the catalogue as a scrolling column of tiles under group headings and marks the selected
 * ones. The page does not decide about the selection: a click only emits the entry's key, and the
 * owner answers with showSelection. That call stores the keys and repaints the marks on all tiles,
 * and a theme change runs it again with the stored keys.
 */
#include "presentation/features/onboarding/widgets/feature_picker_page.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/onboarding/widgets/onboarding_heading.h"

#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPickerIconSize = 24;
constexpr qreal kTileRadius = 12;

// A tile that, once selected, is tinted with the primary colour and has a stronger border.
class FeatureTile : public ui::Card {
public:
    using ui::Card::Card;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The card paints itself first, so the tint and the border lie on top of it. The tint also
        // covers the tile's own background only, as child labels are painted after their parent.
        ui::Card::paintEvent(event);
        // Set by paintSelection. A tile that has not been given the property yet reads as false
        // and stays plain.
        if (!property("selected").toBool())
            return;
        const QColor primary = ui::theme().colors.primary;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(primary, 2));
        painter.setBrush(ui::withAlpha(primary, 0.08));
        // The pen is 2 wide and centred on its path, so the path is moved in by 1: on a tile 100
        // wide it runs from 1 to 99 and the stroke fills 0 to 100, with nothing cut off at the
        // edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kTileRadius, kTileRadius);
    }
};

QLabel *makeIcon(const QString &name, QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(u"featureTileIcon"_s);
    keepIconColor(icon, name, kPickerIconSize, [] { return ui::theme().colors.primary; });
    return icon;
}

// Builds one tile: icon on the left, title and description in the middle, check mark on the right.
// The mark stays empty here, as paintSelection draws it later and finds it by its object name.
ui::Card *makeTile(const AppLocalizations &l10n, const FeatureInterest &entry, QWidget *parent)
{
    const ui::Theme &theme = ui::theme();
    auto *tile = new FeatureTile(ui::Card::Variant::Outlined, parent);
    tile->setObjectName(u"featureTile_"_s + entry.key);
    tile->setClickable(true);
    // Lets the tile be reached with the Tab key as well as by a click; the accessible name gives
    // it a title for screen readers.
    tile->setFocusPolicy(Qt::StrongFocus);
    tile->setAccessibleName(entry.title);
    auto *row = new QHBoxLayout;
    row->addWidget(makeIcon(entry.icon, tile), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *head = new QHBoxLayout;
    auto *title = new QLabel(entry.title, tile);
    title->setFont(theme.font(theme.text.titleSmall));
    head->addWidget(title);
    if (entry.recommended) {
        auto *mark = new QLabel(texts::onboardingRecommended(l10n), tile);
        mark->setObjectName(u"featureTileRecommended"_s);
        mark->setFont(theme.font(theme.text.labelSmall));
        mark->setStyleSheet(
            u"color: %1; background: %2; border-radius: 6px; padding: 1px 6px;"_s.arg(
                theme.colors.onPrimaryContainer.name(), theme.colors.primaryContainer.name()));
        head->addWidget(mark);
    }
    head->addStretch();
    texts->addLayout(head);
    auto *description = new QLabel(entry.description, tile);
    description->setWordWrap(true);
    description->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(description);
    texts->addWidget(description);
    // The stretch gives the text column all spare width, which keeps the check marks lined up at
    // the right edge.
    row->addLayout(texts, 1);
    auto *check = new QLabel(tile);
    check->setObjectName(u"featureTileCheck"_s);
    row->addWidget(check, 0, Qt::AlignVCenter);
    tile->contentLayout()->addLayout(row);
    return tile;
}

void paintSelection(ui::Card *tile, bool selected)
{
    const ui::Theme &theme = ui::theme();
    tile->setProperty("selected", selected);
    // Changing a dynamic property does not repaint a widget by itself, so without this call the
    // old tint could stay.
    tile->update();
    // Relies on the label that makeTile creates under this name; the result is used without a null
    // test, so only tiles built there may be passed in.
    auto *check = tile->findChild<QLabel *>(u"featureTileCheck"_s);
    const QString icon = selected ? u"check_circle"_s : u"radio_button_unchecked"_s;
    const QColor color = selected ? theme.colors.primary : theme.colors.outline;
    check->setPixmap(
        ui::icon(icon, color, kPickerIconSize).pixmap(kPickerIconSize, kPickerIconSize));
}

} // namespace

FeaturePickerPage::FeaturePickerPage(
    const AppLocalizations &l10n, const QList<FeatureInterest> &catalog, QWidget *parent)
    : QScrollArea(parent)
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"featurePickerPage"_s);
    QVBoxLayout *column = makePickerColumn(this, texts::onboardingFeaturePickerTitle(l10n),
        texts::onboardingFeaturePickerSubtitle(l10n));
    QWidget *body = column->parentWidget();
    // The groups give the outer order and the catalogue the order within a group. An entry whose
    // group is not in this list would get no tile, and a group without entries would still get its
    // heading.
    for (const FeatureInterestGroup group : kFeatureInterestGroups) {
        auto *heading = new QLabel(featureInterestGroupLabel(group, l10n), body);
        heading->setFont(theme.font(theme.text.titleSmall));
        heading->setContentsMargins(0, theme.spacing.md, 0, 0);
        keepTextColor(heading, [] { return ui::theme().colors.primary; });
        column->addWidget(heading);
        for (const FeatureInterest &entry : catalog) {
            if (entry.group != group)
                continue;
            ui::Card *tile = makeTile(l10n, entry, body);
            _tiles.insert(entry.key, tile);
            // The key is copied into the handler because the catalogue entry is only a reference
            // here and may be gone when the tile is clicked.
            connect(tile, &ui::Card::clicked, this, [this, key = entry.key] { emit toggled(key); });
            column->addWidget(tile);
        }
    }
    column->addStretch();
    // Draws the unselected mark on every tile, so that none is blank before the owner passes its
    // selection.
    showSelection({});
    // The marks are drawn in the theme's colours of the moment: a new theme draws them again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { showSelection(_selected); });
}

// Replaces the whole selection rather than adding to it: a tile whose key is missing from the list
// is drawn unselected, and a key without a tile is stored but shows nothing.
void FeaturePickerPage::showSelection(const QStringList &selected)
{
    // On a theme change the argument is _selected itself, and assigning a list to itself leaves it
    // as it was.
    _selected = selected;
    for (auto tile = _tiles.cbegin(); tile != _tiles.cend(); ++tile)
        paintSelection(tile.value(), selected.contains(tile.key()));
}
