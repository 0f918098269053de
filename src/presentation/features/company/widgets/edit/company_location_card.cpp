/*
 * Shows one company's map position and swaps between two states: an alert when either coordinate
 * is missing, or a small fixed map with a marker, a pill and the coordinate text. setPosition is
 * the switch between them and throws away the old map each time, while setLocating changes only
 * the button. Both keep their last arguments, so that a language change can rebuild the card by
 * calling them again. The card never looks up a position itself: a click is passed on as a signal,
 * and the result has to come back through setPosition.
 */
#include "presentation/features/company/widgets/edit/company_location_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/company/widgets/edit/company_edit_colors.h"

#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLocationMapHeight = 180;

// Builds the alert without a parent; the caller hands it over by putting it in a layout. Its texts
// are fixed when it is built, which is why a language change replaces the whole widget instead of
// updating labels.
QWidget *locationNotSetAlert(const AppLocalizations &l10n)
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.md);
    auto *icon = new QLabel;
    icon->setObjectName(u"locationOffIcon"_s);
    auto *title = new QLabel(texts::locationNotSet(l10n));
    QFont bold = ui::theme().font(ui::theme().text.titleSmall);
    bold.setBold(true);
    title->setFont(bold);
    auto *description = new QLabel(texts::locationNotSetDescription(l10n));
    description->setWordWrap(true);
    description->setFont(ui::theme().font(ui::theme().text.bodySmall));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    texts->addWidget(title);
    texts->addWidget(description);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    auto *alert = new GlassAlert(content, QColor::fromRgba(companycolors::kAlertRed), std::nullopt,
        QMargins(16, 16, 16, 16), 8);
    alert->setObjectName(u"locationNotSetAlert"_s);
    // The foreground colour is read from the finished alert, so the icon gets its pixmap only now,
    // although its label was placed in the row earlier.
    const QColor foreground = alert->colors().foreground;
    icon->setPixmap(ui::icon(u"location_off"_s, foreground, 24).pixmap(24, 24));
    return alert;
}

QWidget *locationSetPill(const AppLocalizations &l10n, QWidget *parent)
{
    auto *pill = new QWidget(parent);
    pill->setObjectName(u"locationSetPill"_s);
    // Asks Qt to paint the style sheet background on this plain container. The rule below selects
    // by object name, so the green fill and the rounded corners stay off the icon and the label
    // inside.
    pill->setAttribute(Qt::WA_StyledBackground);
    pill->setStyleSheet(u"#locationSetPill { background: %1; border-radius: 16px; }"_s.arg(
        QColor::fromRgba(companycolors::kSuccessGreen).name()));
    auto *row = new QHBoxLayout(pill);
    row->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"check"_s, argb(fixedcolors::kWhite), 16).pixmap(16, 16));
    auto *label = new QLabel(texts::locationSet(l10n));
    label->setStyleSheet(
        u"color: %1; background: transparent;"_s.arg(argb(fixedcolors::kWhite).name()));
    row->addWidget(icon);
    row->addWidget(label);
    return pill;
}

} // namespace

CompanyLocationCard::CompanyLocationCard(const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _notSet(locationNotSetAlert(l10n))
    , _coordinates(new QLabel)
    , _locate(new ui::Button(texts::useCurrentLocationGps(l10n), ui::Button::Variant::Outlined))
{
    setObjectName(u"companyLocationCard"_s);
    _coordinates->setObjectName(u"companyCoordinates"_s);
    QFont mono = ui::theme().font(ui::theme().text.bodySmall);
    mono.setFamily(u"monospace"_s);
    mono.setStyleHint(QFont::Monospace);
    _coordinates->setFont(mono);
    _locate->setObjectName(u"useCurrentLocation"_s);
    _locate->setIconName(u"my_location"_s);
    _locate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click is only forwarded. Whoever handles the signal is expected to drive setLocating and
    // setPosition.
    connect(_locate, &QAbstractButton::clicked, this, &CompanyLocationCard::locateRequested);

    auto *card = new ui::Card(ui::Card::Variant::Filled);
    QVBoxLayout *column = card->contentLayout();
    // Without margins the alert or the map reaches the card's edges; the lower part brings its own
    // padding.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *top = new QWidget;
    // Kept as a member because setPosition adds map frames here and changeEvent swaps the alert in
    // the same layout.
    _top = new QVBoxLayout(top);
    _top->setContentsMargins(0, 0, 0, 0);
    _top->addWidget(_notSet);
    column->addWidget(top);
    auto *bottom = new QWidget;
    auto *bottomColumn = new QVBoxLayout(bottom);
    bottomColumn->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    bottomColumn->setSpacing(ui::theme().spacing.md);
    bottomColumn->addWidget(_coordinates);
    bottomColumn->addWidget(_locate);
    column->addWidget(bottom);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    // Starts in the state without a position. This has to come last, since it touches the alert,
    // the coordinate label and the layout built above.
    setPosition(std::nullopt, std::nullopt, {});
}

// Rebuilds the upper part for a new position. The map is created anew on each call, so a pointer
// taken from map() is stale after the next one, and is null while no position is known.
void CompanyLocationCard::setPosition(
    std::optional<double> latitude, std::optional<double> longitude, const QString &markerTitle)
{
    _latitude = latitude;
    _longitude = longitude;
    // Stored as given, even when empty, so that the default title is looked up again in the new
    // language after a language change.
    _markerTitle = markerTitle;
    // Deleting the frame also deletes the map and the pill, which are its children, and takes it
    // out of the layout. Both pointers are then cleared because the early return below leaves them
    // unset.
    delete _mapFrame;
    _mapFrame = nullptr;
    _map = nullptr;
    // Tests presence, not value: a latitude of 0 is a valid position, while a latitude without a
    // longitude counts as none.
    const bool known = latitude && longitude;
    _notSet->setVisible(!known);
    _coordinates->setVisible(known);
    if (!known)
        return;
    // Six fixed decimals, so 41.5 is shown as 41.500000.
    _coordinates->setText(texts::coordinatesLabel(
        _l10n, QString::number(*latitude, 'f', 6), QString::number(*longitude, 'f', 6)));
    const QString title = markerTitle.isEmpty() ? texts::markerYourCompany(_l10n) : markerTitle;
    _mapFrame = new QWidget;
    _mapFrame->setFixedHeight(kLocationMapHeight);
    _map = new UniversalMap({ .latitude = *latitude,
                                .longitude = *longitude,
                                .zoom = 15,
                                .markers = { ui::MapMarkerData { .id = u"company_location"_s,
                                    .position = { *latitude, *longitude },
                                    .title = title,
                                    .color = ui::theme().colors.primary } },
                                .interactive = false },
        _mapFrame);
    _map->setObjectName(u"companyLocationMap"_s);
    auto *stack = new QGridLayout(_mapFrame);
    stack->setContentsMargins(0, 0, 0, 0);
    // The map and the pill holder share cell 0,0 and therefore overlap. The holder is created
    // after the map, which puts it above, and its alignment keeps it in the top right corner at
    // its own size.
    stack->addWidget(_map, 0, 0);
    auto *pillHolder = new QWidget(_mapFrame);
    auto *pillRow = new QHBoxLayout(pillHolder);
    pillRow->setContentsMargins(0, ui::theme().spacing.sm, ui::theme().spacing.sm, 0);
    pillRow->addWidget(locationSetPill(_l10n, pillHolder));
    stack->addWidget(pillHolder, 0, 0, Qt::AlignTop | Qt::AlignRight);
    _top->addWidget(_mapFrame);
}

// Disabling the button while a search runs keeps a second click from sending another request. The
// flag is stored so that changeEvent can restore the matching text and icon.
void CompanyLocationCard::setLocating(bool locating)
{
    _locating = locating;
    _locate->setEnabled(!locating);
    _locate->setText(
        locating ? texts::detectingLocation(_l10n) : texts::useCurrentLocationGps(_l10n));
    _locate->setIconName(locating ? u"hourglass_empty"_s : u"my_location"_s);
}

void CompanyLocationCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    _l10n = pageTexts(this);
    QWidget *notSet = locationNotSetAlert(_l10n);
    _top->replaceWidget(_notSet, notSet);
    delete _notSet;
    _notSet = notSet;
    // Needed even though the position is unchanged: it gives the new alert its visibility and
    // renews the coordinate text, the marker title and the pill in the new language.
    setPosition(_latitude, _longitude, _markerTitle);
    setLocating(_locating);
}
