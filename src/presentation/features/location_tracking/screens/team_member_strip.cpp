/*
 * Builds the strip once, in the constructor, as a handle, a header and a sideways-scrolling row of
 * tiles. Everything is worked out from the team and the moment held in _args, and that one moment
 * serves the header, the order, each status and each age, so they agree with each other. Nothing
 * here is updated later: newer locations or a later time need a new strip. A tile keeps its own
 * copy of its member and hands it to onLocate when clicked.
 */
#include "presentation/features/location_tracking/screens/team_member_strip.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/location_tracking/screens/team_map_rules.h"

#include "ui/buttons/state_button.h"
#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTileWidth = 64;
// The scroll area is fixed to this height and has no vertical bar, so a tile that grows taller is
// cut off at the bottom.
constexpr int kTilesHeight = 84;
constexpr int kStatusDot = 12;

// A round dot in the status colour, ringed in the surface colour.
class StatusDot final : public QWidget {
public:
    explicit StatusDot(const QColor &color)
        : _color(color)
    {
        // 12 + 4 gives a 16 px square. The circle starts at 2, which leaves room for the outer
        // half of the ring and its smoothed edge.
        setFixedSize(kStatusDot + 4, kStatusDot + 4);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A 2 px pen is centred on the circle's edge: one pixel falls outside it and one inside,
        // so 10 px of the status colour stay visible.
        painter.setPen(QPen(ui::theme().colors.surface, 2));
        painter.setBrush(_color);
        painter.drawEllipse(QRectF(2, 2, kStatusDot, kStatusDot));
    }

private:
    QColor _color;
};

// A member's tile: hovered, pressed and focused like any button.
class TeamMemberTile final : public ui::StateButton {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor layer = ui::theme().colors.onSurface;
        // Only the alpha follows the button's state. The avatar and labels are child widgets,
        // painted after this, so the layer lies behind them.
        layer.setAlphaF(float(stateOpacity()));
        QPainterPath shape;
        // Drawn a pixel inside the tile, since the 2 px focus outline is centred on this path and
        // would otherwise be clipped at the edges.
        shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        painter.fillPath(shape, layer);
        if (focusVisible()) {
            painter.setPen(QPen(ui::theme().colors.secondary, 2));
            painter.drawPath(shape);
        }
    }
};

// Trimming comes first so that a leading space does not yield an empty first word: "  Ann Lee"
// gives "Ann". A missing, empty or blank name gives "?".
QString firstWordOf(const std::optional<QString> &name)
{
    const QString trimmed = name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? u"?"_s : trimmed.split(u' ').first();
}

} // namespace

// The body and tile() read _args, because args has already been moved from when the body starts.
TeamMemberStrip::TeamMemberStrip(Args args, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
{
    setObjectName(u"teamMemberStrip"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    column->setSpacing(ui::theme().spacing.xs);
    auto *handle = new QWidget;
    handle->setFixedSize(36, 4);
    handle->setObjectName(u"teamStripHandle"_s);
    // A plain widget paints its palette's Window colour only with this on; without it the handle
    // would not show.
    handle->setAutoFillBackground(true);
    QPalette palette = handle->palette();
    palette.setColor(QPalette::Window, ui::theme().colors.outlineVariant);
    handle->setPalette(palette);
    column->addWidget(handle, 0, Qt::AlignHCenter);
    auto *header = new QLabel(teamStripHeader(_args.team, _args.now));
    header->setObjectName(u"teamStripHeader"_s);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    column->addWidget(header);
    auto *tiles = new QWidget;
    auto *row = new QHBoxLayout(tiles);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    for (const TeamMemberLocation &member : teamStripOrder(_args.team, _args.now))
        row->addWidget(tile(member, l10n));
    // Takes up the spare width, so that a small team's tiles stay together at the start of the
    // row.
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"teamStripTiles"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the row widen to the viewport when the members fit; when they do not, it keeps its
    // minimum width and scrolls sideways.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(kTilesHeight);
    scroll->setWidget(tiles);
    // setWidget() switches on the background fill of the widget it receives, so the fills are
    // switched off after that call. Done earlier, the row would cover the surface that
    // paintEvent() draws.
    scroll->viewport()->setAutoFillBackground(false);
    tiles->setAutoFillBackground(false);
    column->addWidget(scroll);
}

// The tile is returned without a parent and gets one from the row's layout.
QWidget *TeamMemberStrip::tile(const TeamMemberLocation &member, const AppLocalizations &l10n)
{
    const bool mine = member.userId == _args.userId;
    const LocationStatus status = member.status(_args.now);
    const bool located = member.latitude && member.longitude;
    auto *tile = new TeamMemberTile;
    tile->setObjectName(u"teamMemberTile"_s);
    tile->setProperty("userId", member.userId);
    tile->setFixedWidth(kTileWidth);
    // Qt gives a disabled widget no mouse or key input, so a member lacking either coordinate
    // cannot be clicked through to onLocate.
    tile->setEnabled(located);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(ui::theme().spacing.xxs, ui::theme().spacing.xs,
        ui::theme().spacing.xxs, ui::theme().spacing.xs);
    column->setSpacing(ui::theme().spacing.xxs);
    // This box has no layout, so its children are placed by hand: the 44 px avatar sits 2 px in
    // from each side, and the 16 px dot goes to 48 - 16 = 32, the bottom right corner.
    auto *avatarBox = new QWidget;
    avatarBox->setFixedSize(48, 48);
    auto *avatar
        = new UserAvatar({ .avatarUrl = storedPictureAddress(member.avatar.value_or(QString())),
                             .name = member.name.value_or(u"?"_s),
                             .radius = 22 },
            avatarBox);
    avatar->move(2, 2);
    // The effect sits on the avatar alone, so the dot, its sibling, keeps its full colour.
    if (status == LocationStatus::unknown) {
        auto *fade = new QGraphicsOpacityEffect(avatar);
        fade->setOpacity(0.5);
        avatar->setGraphicsEffect(fade);
    }
    auto *dot = new StatusDot(teamStatusColor(status, mine));
    // Given its parent after the avatar was made, which stacks the dot above the picture.
    dot->setParent(avatarBox);
    dot->setObjectName(u"teamStatusDot"_s);
    dot->setToolTip(teamStatusTooltip(status, mine));
    dot->move(48 - dot->width(), 48 - dot->height());
    column->addWidget(avatarBox, 0, Qt::AlignHCenter);
    auto *name = new QLabel(mine ? texts::you(l10n) : firstWordOf(member.name));
    name->setObjectName(u"teamMemberName"_s);
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name);
    QString second;
    bool idle = false;
    const QString localeName = texts::timeagoLocale(l10n);
    // Dereferences locatedAt, so it may be called only in the branches that have tested it.
    const auto ago
        = [&] { return timeAgo(member.locatedAt->toQDateTime(), _args.now, localeName); };
    // The first match wins. A check-in shows its age even for the user's own tile or someone
    // online; any other location shows it only for another member who is not online. The user's
    // own idle tile without a check-in thus has an empty second line.
    if (!located) {
        second = texts::noLocationAvailable(l10n);
    } else if (member.isFromActivityCheckIn() && member.locatedAt) {
        second = ago();
    } else if (status != LocationStatus::online && !mine && member.locatedAt) {
        second = ago();
        // Set in this branch alone, so the age of a check-in stays muted even when the member is
        // idle.
        idle = status == LocationStatus::idle;
    }
    auto *when = new QLabel(second);
    when->setObjectName(u"teamMemberSeen"_s);
    when->setAlignment(Qt::AlignHCenter);
    QFont small = when->font();
    small.setPixelSize(10);
    when->setFont(small);
    if (idle)
        keepAccentText(when, argb(fixedcolors::kUmber));
    else
        keepMutedText(when);
    column->addWidget(when);
    // The loop's list is gone once the constructor returns, while a click comes later, so the
    // handler needs its own copy.
    const TeamMemberLocation copy = member;
    connect(tile, &ui::StateButton::clicked, this, [this, copy] {
        // Calling an empty std::function throws, so a strip made without onLocate ignores clicks.
        if (_args.onLocate)
            _args.onLocate(copy);
    });
    return tile;
}

void TeamMemberStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const QRectF box = rect();
    // The shape runs 16 px past the bottom edge, where its lower corners are clipped away; only
    // the top corners look rounded.
    shape.addRoundedRect(box.adjusted(0, 0, 0, 16), 16, 16);
    painter.fillPath(shape, ui::theme().colors.surface);
}
