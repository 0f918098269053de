/*
 * Offers the members that match an "@" query as rows in a list and hands the clicked one to the
 * callback given at construction. Each show() filters the members through mentiontext::candidates,
 * keeps the result in `_shown` and rebuilds the rows from it in the same order. That shared order
 * is what lets a click's row number serve as an index into `_shown`. After a show() either the
 * list or the "no members" label is visible, not both.
 */
#include "presentation/common/chat/input/mention_overlay.h"

#include "l10n/texts/activities_calendar_routes.h"
#include "presentation/common/chat/input/mention_text.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMentionListMaxHeight = 200;
constexpr int kMentionEmptyMaxHeight = 60;

} // namespace

MentionOverlay::MentionOverlay(
    const AppLocalizations &l10n, std::function<void(const TeamMember &)> onSelect, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _onSelect(std::move(onSelect))
    , _list(new QListWidget(this))
    , _noMembers(new QLabel(texts::backofficeNoMembers(l10n), this))
{
    setObjectName(u"mentionOverlay"_s);
    _list->setObjectName(u"mentionOverlayList"_s);
    _list->setMaximumHeight(kMentionListMaxHeight);
    _list->setFrameShape(QFrame::NoFrame);
    _noMembers->setObjectName(u"mentionOverlayEmpty"_s);
    _noMembers->setMaximumHeight(kMentionEmptyMaxHeight);
    _noMembers->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_list);
    column->addWidget(_noMembers);
    connect(_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int index = _list->row(item);
        // QListWidget::row gives -1 for an item that is not in the list, and an empty callback
        // cannot be called; both end the click here.
        if (index < 0 || index >= _shown.size() || !_onSelect)
            return;
        // A copy: the name the choice puts in the text asks for the rows again, which replaces
        // `_shown` while the choice still reads the member.
        const TeamMember chosen = _shown.at(index);
        _onSelect(chosen);
    });
}

void MentionOverlay::show(const QList<TeamMember> &members, const QString &query)
{
    // The empty user id turns off the self filter in candidates(), so `members` must come without
    // the signed-in user.
    _shown = mentiontext::candidates(members, query, {});
    _list->clear();
    for (const TeamMember &member : _shown) {
        auto *item = new QListWidgetItem(_list);
        QWidget *view = row(member);
        // The list sizes a row by its item, not by the widget laid over it; without this hint the
        // row would get the height of an item with no text.
        item->setSizeHint(view->sizeHint());
        // The list takes ownership of the view here, which is why row() creates it without a
        // parent.
        _list->setItemWidget(item, view);
    }
    _list->setVisible(!_shown.isEmpty());
    _noMembers->setVisible(_shown.isEmpty());
    // show(members, query) hides QWidget::show() by name, so the overlay is made visible through
    // setVisible.
    setVisible(true);
}

QWidget *MentionOverlay::row(const TeamMember &member)
{
    const ui::Theme &theme = ui::theme();
    // A member without a user gets an empty name and picture; candidates() offers such a member
    // only while the query is empty.
    const QString name = member.user ? member.user->name : QString();
    auto *view = new QWidget;
    auto *line = new QHBoxLayout(view);
    line->setContentsMargins(
        theme.spacing.md, theme.spacing.xs, theme.spacing.md, theme.spacing.xs);
    line->setSpacing(theme.spacing.md);
    line->addWidget(UserAvatar::small(
        member.user ? member.user->avatar.value_or(QString()) : QString(), name, view));
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    auto *nameLabel = new QLabel(name, view);
    // Without this QLabel guesses the format, and a name that looks like markup would be rendered
    // as rich text.
    nameLabel->setTextFormat(Qt::PlainText);
    QFont nameFont = theme.font(theme.text.bodyMedium);
    nameFont.setWeight(QFont::Medium);
    nameLabel->setFont(nameFont);
    column->addWidget(nameLabel);
    auto *role
        = new QLabel(teamrole::localizedLabel(member.role, permissionMessageLookup(_l10n)), view);
    role->setTextFormat(Qt::PlainText);
    role->setFont(theme.font(theme.text.labelMedium));
    column->addWidget(role);
    line->addLayout(column, 1);
    return view;
}
