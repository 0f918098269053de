/*
 * Shows a group's photo, name and people and lets them be changed. The constructor lays out the
 * fixed parts once, and renderParticipants rebuilds the rows from _participants whenever that list
 * changes. Adding, removing, renaming and changing the photo all go through runGroupWrite, which
 * turns the busy state on, awaits the backend and then either calls the action's own completion or
 * shows the error. Completions end the busy state and tell the opener through the optional
 * callbacks, so that its copy of the group follows. Name, photo and removal are offered to the
 * creator alone, adding to everyone.
 */
#include "presentation/common/chat/conversation_sheet/group_info_sheet.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/chat/chat_picture_picker_provider.h"
#include "presentation/common/chat/conversation_sheet/add_participant_picker.h"
#include "presentation/common/chat/conversation_sheet/group_avatar_widget.h"
#include "presentation/common/chat/conversation_sheet/group_conversation_writes_holder.h"
#include "presentation/common/chat/conversation_sheet/rounded_sheet.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/tap_area.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kInfoAvatarRadius = 40;
constexpr qreal kRowAvatarRadius = 20;
constexpr int kCameraBadgeIcon = 12;
constexpr int kBadgeOutside = 2;
constexpr int kPencilIcon = 16;
constexpr int kGroupPhotoSide = 512;
constexpr int kGroupPhotoQuality = 80;
constexpr SheetShares kPickerShares { 0.6, 0.4, 0.9 };

// The small round camera mark on the creator's group photo.
class GroupPhotoCameraBadge : public QWidget {
public:
    explicit GroupPhotoCameraBadge(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"groupInfoCameraBadge"_s);
        // The icon plus one spacing step on both sides; with a step of 4 that is 12 + 8 = 20.
        // paintEvent insets by the same step, which leaves the icon exactly its 12.
        const int side = kCameraBadgeIcon + 2 * ui::theme().spacing.xs;
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.primary);
        painter.drawEllipse(QRectF(rect()));
        const qreal inset = theme.spacing.xs;
        ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
            u"photo_camera"_s, theme.colors.onPrimary);
    }
};

// The group's photo; the creator's carries a camera badge at its lower right.
QWidget *groupPhoto(
    const QString &avatarUrl, bool editable, std::function<void()> onTap, QWidget *parent)
{
    // An empty function stands for a photo that cannot be changed, so a non-creator's tap has
    // nothing to call.
    auto *photo = new TapArea(editable ? std::move(onTap) : std::function<void()>(), parent);
    photo->setObjectName(u"groupInfoPhoto"_s);
    const int side = int(2 * kInfoAvatarRadius);
    // The avatar is 80 wide and the area 82, with the avatar at the top left. The badge is set
    // against the area's lower right corner and so reaches 2 past the avatar's box.
    photo->setFixedSize(side + kBadgeOutside, side + kBadgeOutside);
    auto *avatar = new GroupAvatarWidget(avatarUrl, kInfoAvatarRadius, photo);
    avatar->move(0, 0);
    if (editable) {
        auto *badge = new GroupPhotoCameraBadge(photo);
        badge->move(photo->width() - badge->width(), photo->height() - badge->height());
    }
    return photo;
}

// Plain text matters here because group and people's names go through this label, and markup typed
// into them must show as typed.
QLabel *groupInfoLabel(
    const QString &text, const ui::TextStyle &style, bool semiBold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = ui::theme().font(style);
    if (semiBold)
        font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

} // namespace

// _participants is copied from _group, so _group has to be initialised first. The sheet works on
// this copy from then on and leaves _group.participants as it was on opening. The rows are
// rendered last, because renderParticipants writes to _count, _sectionTitle and _rows, which are
// null until the layout is built.
GroupInfoSheet::GroupInfoSheet(
    state::Scope &scope, Group group, Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _group(std::move(group))
    , _callbacks(std::move(callbacks))
    , _participants(_group.participants)
    , _busyBar(new ui::LinearProgress(this))
    , _add(nullptr)
    , _count(nullptr)
    , _sectionTitle(nullptr)
    , _rows(nullptr)
{
    setObjectName(u"groupInfoSheet"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *top = new QVBoxLayout;
    top->setContentsMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    top->setSpacing(theme.spacing.sm);
    top->addWidget(groupPhoto(
                       _group.avatarUrl, _group.isCreator, [this] { changeGroupPhoto(); }, this),
        0, Qt::AlignHCenter);
    // For anyone but the creator the tap action is null, and the pencil below is left out under
    // the same condition, so the line neither offers nor does anything.
    auto *nameLine = new TapArea(
        _group.isCreator ? std::function<void()>([this] { editGroupName(); }) : nullptr, this);
    nameLine->setObjectName(u"groupInfoName"_s);
    auto *nameRow = new QHBoxLayout(nameLine);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(theme.spacing.xs);
    auto *name = groupInfoLabel(_group.name, theme.text.titleLarge, true, nameLine);
    name->setObjectName(u"groupInfoNameText"_s);
    nameRow->addWidget(name);
    if (_group.isCreator) {
        auto *pencil = IconView::themed(
            u"edit"_s, kPencilIcon, [] { return readableAccent(ui::theme().colors.primary); },
            nameLine);
        pencil->setObjectName(u"groupInfoPencil"_s);
        nameRow->addWidget(pencil);
    }
    top->addWidget(nameLine, 0, Qt::AlignHCenter);
    auto *count = groupInfoLabel({}, theme.text.bodyMedium, false, this);
    count->setObjectName(u"groupInfoCount"_s);
    keepMutedText(count);
    _count = count;
    top->addWidget(count, 0, Qt::AlignHCenter);
    column->addLayout(top);

    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    _busyBar->setObjectName(u"groupInfoBusy"_s);
    // The bar is given no value, since a single write reports no progress to measure. It stays
    // hidden until setBusy shows it.
    _busyBar->setValue(std::nullopt);
    _busyBar->setVisible(false);
    column->addWidget(_busyBar);

    auto *section = new QHBoxLayout;
    section->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.sm);
    auto *sectionTitle = groupInfoLabel({}, theme.text.titleSmall, true, this);
    sectionTitle->setObjectName(u"groupInfoSectionTitle"_s);
    _sectionTitle = sectionTitle;
    section->addWidget(sectionTitle, 1);
    // Offered whether or not the user is the creator, unlike the edits above and the remove
    // buttons.
    _add = new ui::Button(texts::addParticipants(l10n), ui::Button::Variant::Text, this);
    _add->setObjectName(u"groupInfoAdd"_s);
    _add->setIconName(u"person_add"_s);
    connect(_add, &ui::Button::clicked, this, &GroupInfoSheet::showAddParticipantPicker);
    section->addWidget(_add);
    column->addLayout(section);

    _rows = new QVBoxLayout;
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(0);
    column->addLayout(_rows);
    column->addStretch(1);
    // Fills in both counts, which were created empty, along with the rows.
    renderParticipants();
}

// Keeps the order of members and leaves out those without a user record, the signed-in user and
// people already in the group. With members A (signed in), B, C (no user record) and D, and
// participants A and B, only D remains. Dropping members without a record is also what lets the
// picker's rows read member.user unchecked.
QList<TeamMember> GroupInfoSheet::addableMembers(const QList<TeamMember> &members,
    const QList<ConversationUser> &participants, const QString &signedInUserId)
{
    QList<TeamMember> addable;
    for (const TeamMember &member : members) {
        if (!member.user || member.userId == signedInUserId)
            continue;
        const bool inGroup = std::any_of(participants.begin(), participants.end(),
            [&member](const ConversationUser &user) { return user.id == member.userId; });
        if (!inGroup)
            addable.append(member);
    }
    return addable;
}

// Rebuilds all rows from _participants instead of patching single ones, so call it after each
// change to that list. The same text serves as count under the name and as section title.
void GroupInfoSheet::renderParticipants()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString count = texts::nParticipants(l10n, _participants.size());
    // The casts hold because the constructor fills both pointers with labels from groupInfoLabel.
    static_cast<QLabel *>(_count)->setText(count);
    static_cast<QLabel *>(_sectionTitle)->setText(count);
    // takeAt passes the layout item to the caller, and deleting the item leaves its widget alive
    // as a child of the sheet, so both are deleted. The widget goes at once, not later, which
    // means this method must not be called directly from a row button's click handler.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const ui::Theme &theme = ui::theme();
    for (const ConversationUser &participant : _participants) {
        auto *row = new QWidget(this);
        row->setObjectName(u"groupParticipant_"_s + participant.id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(
            theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
        line->setSpacing(theme.spacing.lg);
        line->addWidget(new UserAvatar({ .avatarUrl = participant.avatar.value_or(QString()),
                                           .name = participant.name,
                                           .radius = kRowAvatarRadius },
            row));
        // This local shares its name with the texts namespace. Calls such as texts::creator still
        // work, because a name before :: is looked up among namespaces and types and skips
        // variables.
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(groupInfoLabel(participant.name, theme.text.bodyLarge, false, row));
        // When the group has no recorded creator, no row is marked as one.
        const bool isGroupCreator = _group.createdBy && participant.id == *_group.createdBy;
        if (isGroupCreator) {
            auto *creator = groupInfoLabel(texts::creator(l10n), theme.text.bodySmall, false, row);
            creator->setObjectName(u"groupParticipantCreator"_s);
            keepTextColor(creator, [] { return readableAccent(ui::theme().colors.primary); });
            texts->addWidget(creator);
        }
        line->addLayout(texts, 1);
        // The creator can remove anyone but themselves, so their own row has no button.
        if (_group.isCreator && !isGroupCreator) {
            auto *remove
                = new ui::IconButton(u"person_remove"_s, ui::IconButton::Variant::Standard, row);
            remove->setObjectName(u"groupParticipantRemove"_s);
            remove->setToolTip(texts::removeParticipant(l10n));
            remove->setContentColor(theme.colors.error);
            // A new button takes the busy state as it is now. Completions that render therefore
            // call setBusy(false) first; the other way round the buttons would be built disabled
            // and then need switching on.
            remove->setEnabled(!_isBusy);
            // Copies the participant, since the loop's reference points into _participants, which
            // changes while the button exists.
            connect(remove, &ui::IconButton::clicked, this,
                [this, participant] { removeParticipant(participant); });
            line->addWidget(remove);
        }
        _rows->addWidget(row);
    }
}

// Remove buttons come and go with the rows, so they are looked up by object name each time and not
// stored. Rows built later pick up the state from _isBusy.
void GroupInfoSheet::setBusy(bool busy)
{
    _isBusy = busy;
    _busyBar->setVisible(busy);
    _add->setEnabled(!busy);
    for (auto *remove : findChildren<ui::IconButton *>(u"groupParticipantRemove"_s))
        remove->setEnabled(!busy);
}

// The shared path of the group's writes. It sets the busy state; on failure it clears it and shows
// the error, but on success done has to clear it itself, because some completions must do so
// before rendering. done runs only while the sheet exists, so it may use the sheet without
// checking again. After a failure done is not called, and _participants keeps its last confirmed
// content.
void GroupInfoSheet::runGroupWrite(
    std::function<QCoro::Task<Conversation>()> work, std::function<void(const Conversation &)> done)
{
    setBusy(true);
    QPointer<GroupInfoSheet> self(this);
    runForOwner(
        this,
        [self, work = std::move(work), done = std::move(done)]() -> QCoro::Task<> {
            auto writing = work();
            const Conversation group = co_await std::move(writing);
            if (self)
                done(group);
        },
        [self](std::exception_ptr failure) {
            if (!self)
                return;
            self->setBusy(false);
            SnackBarHelper::showError(self, friendlyErrorMessage(failure));
        });
}

// Asks for confirmation and writes only after it. Just the id is carried into the later steps, as
// the participant passed in belongs to a row that the completion deletes.
void GroupInfoSheet::removeParticipant(const ConversationUser &participant)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options { .confirmLabel = texts::remove(l10n),
        .cancelLabel = texts::cancel(l10n),
        .type = ConfirmationDialogType::destructive };
    ConfirmationDialog::askThen(this, texts::removeParticipant(l10n),
        texts::confirmRemoveParticipant(l10n), options, [this, id = participant.id] {
            const auto writes = _scope.notifier(groupConversationWritesProvider);
            // The notifier and ids are copied into the work, so the write itself does not reach
            // back into the sheet.
            runGroupWrite([writes, conversation = _group.conversationId,
                              id] { return writes->removeParticipant(conversation, id); },
                [this, id](const Conversation &) {
                    if (_callbacks.onParticipantRemoved)
                        _callbacks.onParticipantRemoved(id);
                    // The answered group is not used here; the one id is taken out of the local
                    // list, which leaves the other rows as they were. A second removal of the same
                    // id would change nothing.
                    _participants.removeIf(
                        [&id](const ConversationUser &user) { return user.id == id; });
                    setBusy(false);
                    renderParticipants();
                    SnackBarHelper::showSuccess(this, texts::participantRemoved(pageTexts(this)));
                });
        });
}

// Offers the people who can still be added, as known at this moment. Without a signed-in user, a
// company or a loaded team it returns silently, since there is no list to show; a loaded team with
// nobody left to add gets a message instead of an empty picker.
void GroupInfoSheet::showAddParticipantPicker()
{
    const std::optional<AuthUser> user = _scope.read(signedInAuthUserProvider);
    if (!user || !user->company)
        return;
    const auto members = _scope.read(teamMembersProvider(user->company->id));
    if (!members.hasValue())
        return;
    // Uses the sheet's own _participants and not the group passed in, so someone added a moment
    // ago is not offered again and someone removed is.
    const QList<TeamMember> candidates = addableMembers(members.value(), _participants, user->id);
    if (candidates.isEmpty()) {
        SnackBarHelper::showError(this, texts::noTeamMembers(pageTexts(this)));
        return;
    }
    auto *picker = new AddParticipantPicker(candidates, this);
    ui::BottomSheet *sheet = roundedSheet(this, picker, kPickerShares);
    connect(picker, &AddParticipantPicker::picked, this, [this, sheet](const TeamMember &member) {
        // The picker is dismissed before the write starts, so the busy bar and a possible error
        // show on this sheet and not behind the picker.
        sheet->accept();
        addParticipant(member);
    });
    sheet->open();
}

// Unlike removal, this takes the whole participant list from the backend's answer, so changes made
// by others in the meantime show as well.
void GroupInfoSheet::addParticipant(const TeamMember &member)
{
    const auto writes = _scope.notifier(groupConversationWritesProvider);
    runGroupWrite(
        [writes, conversation = _group.conversationId, userId = member.userId] {
            return writes->addParticipant(conversation, userId);
        },
        [this, member](const Conversation &group) {
            // Starts from what the team list knows and is replaced by the group's own entry when
            // the answer has one. If the answer lacks the person, the opener still gets an id,
            // with name and picture where the member has a user record.
            ConversationUser added { .id = member.userId,
                .name = member.user ? member.user->name : QString(),
                .avatar = member.user ? member.user->avatar : std::nullopt };
            for (const ConversationUser &participant : group.participants) {
                if (participant.id == member.userId)
                    added = participant;
            }
            _participants = group.participants;
            // Ends the busy state before rendering so that the new remove buttons are built
            // enabled.
            setBusy(false);
            renderParticipants();
            if (_callbacks.onParticipantAdded)
                _callbacks.onParticipantAdded(added);
            // The add's change notice reloads the conversation lists, the internal one among
            // them.
            SnackBarHelper::showSuccess(this, texts::participantAdded(pageTexts(this)));
        });
}

// Checks for the creator again, although the name line passes no action for others. The dialog
// opens without blocking, and the write starts from its finished signal.
void GroupInfoSheet::editGroupName()
{
    if (!_group.isCreator)
        return;
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog = new TextPromptDialog(TextPrompt { .title = texts::editGroupName(l10n),
                                            .hint = texts::groupName(l10n),
                                            .initial = _group.name },
        this);
    // The deletion this asks for is deferred to the event loop, so the finished handler below can
    // still read the dialog's answer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(u"editGroupNameDialog"_s);
    QLineEdit *field = dialog->field()->lineEdit();
    // Set before the first count: QLineEdit cuts longer text to this length, so the counter does
    // not start above the limit.
    field->setMaxLength(kMaxNameLength);
    auto *counter = new QLabel(dialog);
    counter->setObjectName(u"editGroupNameCounter"_s);
    counter->setAlignment(Qt::AlignRight);
    keepMutedText(counter);
    // Limit and counter both go by UTF-16 units, so an emoji that needs two of them counts as two.
    const auto count = [counter, field] {
        counter->setText(u"%1/%2"_s.arg(field->text().size()).arg(kMaxNameLength));
    };
    // textChanged fires only on a change, so the name already in the field has to be counted once
    // by hand.
    count();
    connect(field, &QLineEdit::textChanged, counter, count);
    dialog->contentLayout()->addWidget(counter);
    // Without an answer, nothing is written.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (const std::optional<QString> name = dialog->answer())
            rename(*name);
    });
    dialog->open();
}

// Reports the requested name to the opener and passes no photo, which it reads as leaving the
// photo unchanged.
void GroupInfoSheet::rename(const QString &name)
{
    const auto writes = _scope.notifier(groupConversationWritesProvider);
    runGroupWrite([writes, conversation = _group.conversationId,
                      name] { return writes->rename(conversation, name); },
        [this, name](const Conversation &) {
            if (_callbacks.onGroupUpdated)
                _callbacks.onGroupUpdated(name, std::nullopt);
            setBusy(false);
        });
}

// Has two stages: picking an image, then writing it. The first runs in its own task, and the
// second starts through runGroupWrite, so the busy state begins only when there is a photo to send
// and not while the user is still choosing.
void GroupInfoSheet::changeGroupPhoto()
{
    if (!_group.isCreator)
        return;
    const auto picker = _scope.read(chatPicturePickerProvider);
    QPointer<GroupInfoSheet> self(this);
    runForOwner(this, [self, picker]() -> QCoro::Task<> {
        // Asks the picker to keep the image within 512 by 512 at quality 80, so the limits apply
        // before the file is sent.
        auto picking = picker->pickSingle(ImageSource::gallery,
            PickLimits { .maxWidth = kGroupPhotoSide,
                .maxHeight = kGroupPhotoSide,
                .quality = kGroupPhotoQuality });
        const std::optional<QString> path = co_await std::move(picking);
        // The user can take any time to choose, and the sheet may be gone by then; no path means
        // nothing was picked. Either way the task ends without a write.
        if (!path || !self)
            co_return;
        const auto writes = self->_scope.notifier(groupConversationWritesProvider);
        self->runGroupWrite([writes, conversation = self->_group.conversationId,
                                photo = *path] { return writes->changePhoto(conversation, photo); },
            [self](const Conversation &group) {
                // Passes on the address from the backend's answer and not the local path picked,
                // because the opener loads its avatar from the network. self needs no check here,
                // as runGroupWrite skips completions once the sheet is gone.
                if (self->_callbacks.onGroupUpdated)
                    self->_callbacks.onGroupUpdated(std::nullopt, group.avatarUrl);
                self->setBusy(false);
            });
    });
}
