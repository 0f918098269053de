/*
 * Draws the role choices of the member form as a column of radio-like cards: the built-in roles
 * first, then the custom ones, then a retry row if the catalog failed to load. The section keeps
 * no selection of its own. A click only emits a signal, and the highlight moves when show() is
 * called again with the new state, which rebuilds the cards from scratch. Until the first show()
 * there is just the header above an empty column.
 */
#include "presentation/features/team/member_form/member_role_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/widgets/fields/form_section_header.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/team/roles/role_form_rules.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kIconTile = 40;

// Member and any value outside the enum share the fallback icon after the switch. Leaving out a
// default label lets compilers that check enum switches point out a newly added role.
QString roleIcon(TeamRole role)
{
    switch (role) {
    case TeamRole::Owner:
        return u"shield"_s;
    case TeamRole::Admin:
        return u"manage_accounts"_s;
    case TeamRole::Fabricator:
        return u"construction"_s;
    case TeamRole::Sales:
        return u"storefront"_s;
    case TeamRole::Finance:
        return u"account_balance"_s;
    case TeamRole::FacilityManager:
        return u"factory"_s;
    case TeamRole::Accountant:
        return u"calculate"_s;
    case TeamRole::Member:
        break;
    }
    return u"person_outline"_s;
}

// One choice: an icon tile, a title with an optional badge, a description and a radio mark.
// The selected card is tinted and has a wider border in its accent.
class RoleChoiceCard : public QAbstractButton {
public:
    // Fixed for the life of a card, as a change of state creates new cards. The two flags are
    // independent: the Owner card of an owner is both selected and disabled.
    struct Look {
        QString icon;
        QString title;
        QString badge;
        QString description;
        QColor accent;
        bool selected = false;
        bool disabled = false;
    };

    explicit RoleChoiceCard(Look look)
        : _look(std::move(look))
    {
        const ui::Theme &theme = ui::theme();
        setEnabled(!_look.disabled);
        setCursor(_look.disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
        setAccessibleName(_look.title);
        auto *tile = new QLabel;
        tile->setFixedSize(kIconTile, kIconTile);
        tile->setAlignment(Qt::AlignCenter);
        tile->setPixmap(ui::icon(_look.icon, _look.accent, 22).pixmap(22, 22));
        auto *title = styledLabel(_look.title, theme.text.titleSmall);
        // A disabled card that is selected keeps its normal title color, so the role the member
        // holds stays readable when it cannot be changed.
        if (_look.disabled && !_look.selected)
            keepMutedText(title);
        auto *titleRow = new QWidget;
        auto *titleLayout = ui::row(titleRow, theme.spacing.sm, { title }, QMargins());
        if (!_look.badge.isEmpty()) {
            auto *badge = styledLabel(_look.badge, theme.text.labelSmall);
            keepAccentText(badge, _look.accent);
            titleLayout->addWidget(badge);
        }
        titleLayout->addStretch(1);
        auto *texts = new QWidget;
        auto *textLayout = ui::column(texts, theme.spacing.xxs, { titleRow }, QMargins());
        if (!_look.description.isEmpty()) {
            auto *description = styledLabel(_look.description, theme.text.bodySmall);
            description->setWordWrap(true);
            keepMutedText(description);
            textLayout->addWidget(description);
        }
        auto *mark = new QLabel;
        mark->setFixedSize(24, 24);
        // A disabled, unselected card gets no radio mark, since it cannot be chosen. The label
        // keeps its fixed size all the same, so the texts of all cards end at the same edge.
        if (_look.selected || !_look.disabled) {
            const QString name
                = _look.selected ? u"radio_button_checked"_s : u"radio_button_unchecked"_s;
            mark->setPixmap(
                ui::icon(name, _look.selected ? _look.accent : theme.colors.onSurfaceVariant, 22)
                    .pixmap(22, 22));
        }
        // The vertical hint acts as a minimum: the card may grow but is not squeezed below the
        // height its texts ask for.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        _trailing = ui::row(this, theme.spacing.md, { tile, texts }, theme.spacing.page);
        _trailing->setStretchFactor(texts, 1);
        _trailing->addWidget(mark);
    }

    // Inserts before the radio mark, which stays last. With tile, texts and mark in the row,
    // count() is 3 and the action goes to index 2; a second action would land at index 3, after
    // the first.
    void addAction(QWidget *action) { _trailing->insertWidget(_trailing->count() - 1, action); }

protected:
    // Paints the whole card background, as QAbstractButton draws nothing itself. The child labels
    // are painted on top.
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = _look.accent;
        fill.setAlphaF(_look.selected ? 0.1 : 0.0);
        // Selected is tested before disabled, so a locked card that is selected still shows its
        // accent.
        QColor border = _look.selected ? _look.accent
            : _look.disabled           ? theme.colors.outlineVariant
                                       : theme.colors.outline;
        const qreal width = _look.selected ? 2 : 1;
        painter.setPen(QPen(border, width));
        painter.setBrush(fill);
        // The pen is centered on the outline, so the rectangle is inset by the pen width to keep
        // the stroke inside the widget. A width of 2 covers 1 to 3 pixels from the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(width, width, -width, -width), 12, 12);
    }

private:
    Look _look;
    QHBoxLayout *_trailing = nullptr;
};

} // namespace

MemberRoleSection::MemberRoleSection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"memberRoles"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *cards = new QWidget;
    _cards = ui::column(cards, theme.spacing.sm, {}, QMargins());
    ui::column(this, theme.spacing.sm,
        { new FormSectionHeader(texts::role(l10n), texts::teamMemberRoleHelper(l10n)), cards },
        QMargins());
}

// Everything displayed comes from the argument, so callers pass the complete state each time, not
// just what changed.
void MemberRoleSection::show(const Shown &shown)
{
    // deleteLater matters here: a card's click can lead straight back into this method, and
    // deleting the card at once would destroy it while it is still emitting its signal.
    while (QLayoutItem *item = _cards->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const MessageLookup messages = permissionMessageLookup(l10n);
    // An owner's role cannot be changed here, so this disables every card, custom ones included,
    // and hides the edit button.
    const bool ownerLocked = shown.role == TeamRole::Owner;
    // The Owner card is put in front of the given roles, which should therefore not contain Owner,
    // or it would appear twice.
    for (const TeamRole role : QList<TeamRole> { TeamRole::Owner } + shown.roles) {
        // A custom role key outranks the built-in role. With role Member and a custom key set, the
        // Member card stays unselected and the card with that key is marked instead.
        const bool selected
            = shown.role == role && (role != TeamRole::Member || !shown.customRoleKey);
        auto *card = new RoleChoiceCard({ .icon = roleIcon(role),
            .title = teamrole::localizedLabel(role, messages),
            .badge = role == TeamRole::Owner ? texts::notEditable(l10n) : QString(),
            .description = teamrole::localizedDescription(role, messages),
            .accent = theme.colors.primary,
            .selected = selected && !shown.customRoleKey,
            .disabled = role == TeamRole::Owner || ownerLocked });
        card->setObjectName(u"memberRole_"_s + teamrole::identifier(role));
        // The role is captured by value because the loop variable is gone by the time of a click.
        connect(card, &QAbstractButton::clicked, this, [this, role] { emit roleChosen(role); });
        _cards->addWidget(card);
    }
    const QList<RoleDef> &custom = shown.customRoles;
    if (!custom.isEmpty())
        _cards->addWidget(styledLabel(texts::customRoles(l10n), theme.text.titleSmall));
    for (const RoleDef &role : custom) {
        // With no custom key set, the comparison is false for each role, so no custom card is
        // selected.
        const bool selected = shown.customRoleKey == role.key;
        auto *card = new RoleChoiceCard({ .icon = u"tune"_s,
            .title = role.label,
            .badge = texts::customRoleBadge(l10n),
            .description = role.description,
            .accent = roleform::colorOf(role.color),
            .selected = selected,
            .disabled = ownerLocked });
        card->setObjectName(u"memberCustomRole_"_s + role.key);
        // Only the selected custom role offers editing, so the request needs no role argument: it
        // concerns the current selection.
        if (selected && !ownerLocked) {
            auto *edit = new ui::IconButton(u"edit"_s);
            edit->setObjectName(u"memberEditPermissions"_s);
            edit->setToolTip(texts::editPermissions(l10n));
            connect(
                edit, &ui::IconButton::clicked, this, [this] { emit editPermissionsRequested(); });
            card->addAction(edit);
        }
        // Copies the whole role definition into the handler, as the list in the argument may no
        // longer exist when the card is clicked.
        connect(
            card, &QAbstractButton::clicked, this, [this, role] { emit customRoleChosen(role); });
        _cards->addWidget(card);
    }
    // The row follows the cards instead of replacing them, so the built-in roles passed in stay
    // available after a failed load. Retry only emits a signal; the row remains until the next
    // show() without the failure flag.
    if (shown.catalogFailed) {
        auto *row = new QWidget;
        auto *message = new QLabel(texts::errorLoadingData(l10n));
        keepTextColor(message, [] { return ui::theme().colors.error; });
        auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Text);
        retry->setObjectName(u"memberRolesRetry"_s);
        connect(retry, &ui::Button::clicked, this, [this] { emit retryRequested(); });
        ui::row(row, theme.spacing.sm, { message, retry }, QMargins())->addStretch(1);
        _cards->addWidget(row);
    }
}
