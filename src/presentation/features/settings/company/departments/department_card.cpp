/*
 * Draws one department as an outlined card, built once in the constructor from the department it
 * is given. A row holds the colour mark, a column of texts, chips and avatars, an optional
 * inactive label and the two action buttons. Colour texts are read by markColor() and activity
 * keys by activityTypeText(), both static and so usable without a card. The card keeps no copy of
 * the department and has no update method, so changed data needs a new card. Button presses leave
 * it as signals; it edits and deletes nothing itself.
 */
#include "presentation/features/settings/company/departments/department_card.h"

#include "core/theme/argb.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/highlighted_text.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/shared/settings_colors.h"

#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A round mark in the department's colour, faintly filled.
class DepartmentMark : public QWidget {
public:
    explicit DepartmentMark(const QColor &color)
        : _color(color)
    {
        setFixedSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The alpha is lowered on a copy, so the icon below is still painted in the full colour.
        QColor fill = _color;
        fill.setAlphaF(0.2F);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
        // An inset of 10 on each side of the 40 pixel square leaves the icon 20 by 20 pixels in
        // the middle.
        ui::paintIcon(painter, QRectF(rect()).adjusted(10, 10, -10, -10), u"business"_s, _color);
    }

private:
    QColor _color;
};

// Both colours are passed as functions that capture `ink` by value, so they stay valid after this
// call returns. The background is the ink at 15 percent opacity; the text colour is derived from
// the same ink.
QLabel *smallChip(const QString &text, const QColor &ink)
{
    auto *chip = new PillLabel(
        [ink] {
            QColor tint = ink;
            tint.setAlphaF(0.15F);
            return tint;
        },
        [ink] { return readableAccent(ink); });
    chip->setText(text);
    QFont font = chip->font();
    font.setPixelSize(10);
    chip->setFont(font);
    return chip;
}

} // namespace

// The text must start with '#', followed by hexadecimal digits. "#112233" is read as 0x112233 and
// becomes 0xFF112233; the OR forces full opacity, so an alpha given in eight digits is overridden.
// A lone "#" or a stray letter fails the conversion and yields the default colour.
QColor DepartmentCard::markColor(const QString &text)
{
    if (!text.startsWith(u'#'))
        return argb(kDepartmentDefaultColor);
    bool read = false;
    const uint value = text.mid(1).toUInt(&read, 16);
    return read ? argb(0xFF000000U | value) : argb(kDepartmentDefaultColor);
}

// Custom is passed over even when the key names it, so that key comes back unchanged like an
// unknown one. buildChips() relies on this to tell which keys have no fixed label.
QString DepartmentCard::activityTypeText(const QString &key, const AppLocalizations &l10n)
{
    for (const auto &[type, name] : kScheduledActivityTypeNames) {
        if (QString::fromLatin1(name) == key && type != ScheduledActivityType::Custom)
            return activityKindLabel(l10n, type);
    }
    return key;
}

DepartmentCard::DepartmentCard(const AppLocalizations &l10n, const ActivityTypeLookup &types,
    const Department &department, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
{
    setObjectName(u"departmentCard_"_s + department.id);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new DepartmentMark(markColor(department.color)), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xs);
    auto *name = new QLabel(department.name);
    name->setObjectName(u"departmentCardName"_s);
    name->setTextFormat(Qt::PlainText);
    name->setFont(ui::theme().font(ui::theme().text.titleMedium));
    name->setWordWrap(true);
    column->addWidget(name);
    if (department.description && !department.description->isEmpty()) {
        // Two lines at most, the second ending in an ellipsis where the description goes on.
        auto *description = new HighlightedText;
        description->setObjectName(u"departmentCardDescription"_s);
        description->setTextFormat(Qt::PlainText);
        description->setText(*department.description);
        description->setWordWrap(true);
        description->setMaximumLines(2);
        // Room for two lines and 2 spare pixels: a line spacing of 16 gives a limit of 34.
        description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2 + 2);
        keepMutedText(description);
        column->addWidget(description);
    }
    column->addWidget(buildChips(department, types, l10n));
    if (department.members.isEmpty()) {
        auto *none = new QLabel(texts::departmentMembers(l10n) + u": 0"_s);
        none->setObjectName(u"departmentNoMembers"_s);
        none->setWordWrap(true);
        keepMutedText(none);
        column->addWidget(none);
    } else {
        auto *avatars = new QWidget;
        auto *flow = new ui::FlowLayout(avatars, 4);
        for (const DepartmentMember &member : department.members) {
            // A nameless member gets "?" in the avatar, while the tooltip keeps the empty name and
            // so does not appear.
            auto *avatar = new UserAvatar({ .avatarUrl = member.avatar.value_or(QString()),
                .name = member.name.isEmpty() ? u"?"_s : member.name,
                .radius = 14 });
            avatar->setToolTip(member.name);
            flow->addWidget(avatar);
        }
        column->addWidget(avatars);
    }
    // The stretch of 1 gives the column the spare width, which pushes the label and buttons to the
    // far edge.
    row->addLayout(column, 1);
    if (!department.isActive) {
        auto *inactive = new PillLabel([] { return ui::theme().colors.errorContainer; },
            [] { return ui::theme().colors.onErrorContainer; });
        inactive->setObjectName(u"departmentInactive"_s);
        inactive->setText(texts::inactive(l10n));
        row->addWidget(inactive, 0, Qt::AlignTop);
    }
    auto *edit = new ui::IconButton(u"edit"_s);
    edit->setObjectName(u"departmentEdit"_s);
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"departmentDelete"_s);
    remove->setContentColor(ui::theme().colors.error);
    row->addWidget(edit, 0, Qt::AlignTop);
    row->addWidget(remove, 0, Qt::AlignTop);
    contentLayout()->addLayout(row);
    // The signals carry no department, so whoever connects to them has to know which one this card
    // stands for.
    connect(edit, &ui::IconButton::clicked, this, &DepartmentCard::editRequested);
    connect(remove, &ui::IconButton::clicked, this, &DepartmentCard::deleteRequested);
}

QWidget *DepartmentCard::buildChips(
    const Department &department, const ActivityTypeLookup &types, const AppLocalizations &l10n)
{
    // The parent is given at once because setVisible(true) below would open a parentless widget as
    // a window of its own.
    auto *chips = new QWidget(this);
    auto *flow = new ui::FlowLayout(chips, 4);
    for (const QString &key : department.activityTypes) {
        // A company's own type goes by its name; a built-in one keeps the department's label.
        const ActivityTypeChrome chrome = types.activityTypeChromeForKey(l10n, key);
        const QString text = activityTypeText(key, l10n);
        // Text equal to the key means that no built-in label was found, so the name from the
        // lookup is used. The colour comes from the lookup in both cases.
        flow->addWidget(smallChip(text == key ? chrome.label : text, chrome.color));
    }
    for (const DepartmentRole &role : department.roles)
        flow->addWidget(smallChip(role.name, ui::theme().colors.onTertiaryContainer));
    // With neither types nor roles the strip is hidden, and the column then reserves no space for
    // it.
    chips->setVisible(!department.activityTypes.isEmpty() || !department.roles.isEmpty());
    return chips;
}
