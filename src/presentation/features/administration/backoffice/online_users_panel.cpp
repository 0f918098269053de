/*
 * Shows a snapshot of users as a foldable card with two groups, those online now and those
 * recently active. setSnapshot stores the snapshot and its reference time, updates the header and
 * has rebuildUsers replace the whole list with new OnlineUserTile widgets. toggle changes only
 * what is visible, so folding neither loses rows nor stops later snapshots from being built into
 * the hidden list. Each tile is filled once in its constructor and is replaced, not updated, when
 * new data comes.
 */
#include "presentation/features/administration/backoffice/online_users_panel.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/rows/tap_area.h"
#include "presentation/features/administration/backoffice/pulsing_dot.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kBackofficeAvatarRadius = 16;
constexpr int kBackofficeStatusDot = 9;
constexpr qreal kStatusRing = 1.5;
constexpr int kBackofficeChevronSize = 20;
constexpr int kScreenBadgePixels = 10;
constexpr qreal kScreenBadgeWash = 0.12;

// The dot of a user's status, ringed in the surface colour.
class BackofficeStatusDot : public QWidget {
public:
    BackofficeStatusDot(bool online, QWidget *parent)
        : QWidget(parent)
        , _online(online)
    {
        setFixedSize(kBackofficeStatusDot, kBackofficeStatusDot);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::theme().colors.surface, kStatusRing));
        painter.setBrush(argb(_online ? fixedcolors::kGreen500 : fixedcolors::kAmber500));
        // A pen is drawn centred on its path, so the circle is drawn in by half the ring's width
        // to keep the outer edge inside the widget. With a ring of 1.5 in a box of 9, the path is
        // 7.5 across and the ring ends exactly at 9.
        const qreal half = kStatusRing / 2;
        painter.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    bool _online;
};

// The picture with the dot of the user's status over its lower right corner.
QWidget *avatarWithStatus(const AdminOnlineUser &user, bool online)
{
    auto *holder = new QWidget;
    auto *avatar = new UserAvatar({ .avatarUrl = user.avatar.value_or(QString()),
                                      .name = user.name,
                                      .radius = kBackofficeAvatarRadius },
        holder);
    const QSize size = avatar->sizeHint();
    // The holder has no layout to size it, so it takes the avatar's size and its children are
    // placed by hand.
    holder->setFixedSize(size);
    // Made after the avatar, because later siblings are painted over earlier ones.
    auto *dot = new BackofficeStatusDot(online, holder);
    dot->setObjectName(online ? u"onlineUserDotOnline"_s : u"onlineUserDotRecent"_s);
    // For an avatar of 32 by 32 the dot starts at 23, 23 and ends flush with both edges.
    dot->move(size.width() - kBackofficeStatusDot, size.height() - kBackofficeStatusDot);
    return holder;
}

} // namespace

// `online` decides the dot, the name's colour and the age's colour together. `now` comes from the
// caller, so all tiles of one snapshot measure their ages from the same moment.
OnlineUserTile::OnlineUserTile(
    const AdminOnlineUser &user, bool online, const QDateTime &now, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"onlineUser_"_s + user.id);
    const ui::Theme &theme = ui::theme();
    auto *row
        = ui::row(this, theme.spacing.md, {}, QMargins(0, theme.spacing.xs, 0, theme.spacing.xs));
    row->addWidget(avatarWithStatus(user, online));

    auto *name = new ElidedLabel(user.name);
    name->setObjectName(u"onlineUserName"_s);
    name->setFont(theme.font(theme.text.bodyMedium.withWeight(500)));
    if (!online)
        keepMutedText(name);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(theme.spacing.sm);
    // The name takes the spare width, so a long one is shortened before it can push the screen
    // badge out.
    nameRow->addWidget(name, 1);
    if (user.currentScreen) {
        const QColor blue = argb(fixedcolors::kBlue500);
        auto *screen = new PillLabel([blue] { return ui::withAlpha(blue, kScreenBadgeWash); },
            [blue] { return readableAccent(blue); });
        screen->setObjectName(u"onlineUserScreen"_s);
        screen->setText(*user.currentScreen);
        // Keeps a screen name that contains markup characters from being read as rich text.
        screen->setTextFormat(Qt::PlainText);
        QFont small = theme.font(theme.text.labelSmall);
        small.setPixelSize(kScreenBadgePixels);
        screen->setFont(small);
        nameRow->addWidget(screen);
    }
    // The address appears only when there is no company name at all; a name that is present but
    // empty is shown as it is.
    auto *where = new ElidedLabel(user.companyName.value_or(user.email));
    where->setObjectName(u"onlineUserWhere"_s);
    where->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(where);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addLayout(nameRow);
    texts->addWidget(where);
    row->addLayout(texts, 1);

    // Someone without a last activity gets no age label, and the texts take up its room.
    if (user.lastActiveAt) {
        auto *age
            = styledLabel(timeAgo(user.lastActiveAt->toQDateTime().toLocalTime(), now, u"en"_s),
                theme.text.bodySmall);
        age->setObjectName(u"onlineUserAge"_s);
        if (online)
            keepAccentText(age, argb(fixedcolors::kGreen700));
        else
            keepMutedText(age);
        row->addWidget(age);
    }
}

// `_usersColumn` is built on `_users`, so `_users` must stay declared before it: members are
// initialised in the order of their declaration. Title and daily count stay empty until the first
// setSnapshot.
OnlineUsersPanel::OnlineUsersPanel(QWidget *parent)
    : QWidget(parent)
    , _title(styledLabel(QString(), ui::theme().text.titleMedium.withWeight(600)))
    , _activeToday(styledLabel(QString(), ui::theme().text.bodySmall))
    , _collapse(new IconView(
          u"expand_less"_s, kBackofficeChevronSize, ui::theme().colors.onSurfaceVariant))
    , _expand(new IconView(
          u"expand_more"_s, kBackofficeChevronSize, ui::theme().colors.onSurfaceVariant))
    , _users(new QWidget)
    , _usersColumn(ui::column(_users, 0))
{
    setObjectName(u"onlineUsersPanel"_s);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card;
    const int inset = theme.spacing.lg;
    card->contentLayout()->setContentsMargins(inset, inset, inset, inset);
    card->contentLayout()->setSpacing(theme.spacing.sm);

    // The whole header row reacts to a tap, not just the chevron.
    auto *header = new TapArea([this] { toggle(); });
    header->setObjectName(u"onlineUsersHeader"_s);
    _title->setObjectName(u"onlineUsersTitle"_s);
    _activeToday->setObjectName(u"onlineUsersActiveToday"_s);
    keepMutedText(_activeToday);
    auto *headerRow = ui::row(
        header, theme.spacing.sm, { new PulsingDot(argb(fixedcolors::kGreen500)), _title });
    headerRow->addStretch(1);
    headerRow->addWidget(_activeToday);
    headerRow->addWidget(_collapse);
    headerRow->addWidget(_expand);
    // Both chevrons sit in the row and one is hidden at a time; this matches `_expanded` starting
    // as true.
    _expand->hide();
    card->contentLayout()->addWidget(header);
    card->contentLayout()->addWidget(_users);
    ui::column(this, 0, { card });
}

// The snapshot and time must be stored before rebuildUsers, which reads them from the members. The
// title counts the online list itself, while the daily figure is a number the snapshot brings
// along.
void OnlineUsersPanel::setSnapshot(const AdminOnlineSnapshot &snapshot, const QDateTime &now)
{
    _snapshot = snapshot;
    _now = now;
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::backofficeOnlineNow(l10n, int(snapshot.onlineNow.size())));
    _activeToday->setText(texts::backofficeActiveToday(l10n, int(snapshot.activeToday)));
    rebuildUsers();
}

// The three visibilities are set from the one flag, so they cannot drift apart.
void OnlineUsersPanel::toggle()
{
    _expanded = !_expanded;
    _collapse->setVisible(_expanded);
    _expand->setVisible(!_expanded);
    _users->setVisible(_expanded);
}

void OnlineUsersPanel::rebuildUsers()
{
    // The column is emptied first, otherwise the new rows would be added below those of the
    // previous snapshot.
    deleteLayoutItems(_usersColumn);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    // No return here: the note that nobody is online can still be followed by the recently active
    // group.
    if (_snapshot.onlineNow.isEmpty()) {
        auto *none = styledLabel(texts::backofficeNoUsersOnline(l10n), theme.text.bodySmall);
        none->setObjectName(u"onlineUsersNone"_s);
        keepMutedText(none);
        _usersColumn->addWidget(none);
    }
    // as_const keeps the loop from detaching the list, which would copy it if it is shared.
    for (const AdminOnlineUser &user : std::as_const(_snapshot.onlineNow))
        _usersColumn->addWidget(new OnlineUserTile(user, true, _now));
    // Leaves before the divider and heading, so they never stand above an empty group.
    if (_snapshot.recentlyActive.isEmpty())
        return;
    _usersColumn->addSpacing(theme.spacing.sm);
    _usersColumn->addWidget(new ui::Divider);
    _usersColumn->addSpacing(theme.spacing.sm);
    auto *recent
        = styledLabel(texts::backofficeRecentlyActive(l10n, int(_snapshot.recentlyActive.size())),
            theme.text.bodySmall.withWeight(600));
    recent->setObjectName(u"onlineUsersRecent"_s);
    keepMutedText(recent);
    _usersColumn->addWidget(recent);
    _usersColumn->addSpacing(theme.spacing.xs);
    for (const AdminOnlineUser &user : std::as_const(_snapshot.recentlyActive))
        _usersColumn->addWidget(new OnlineUserTile(user, false, _now));
}
