/*
 * Lists the members as rows in a bottom sheet and reports the one picked. A row's tap doesn't call
 * `onChosen` itself: it stores the user id in a string shared with the sheet's `finished` handler
 * and ends the sheet with `kChosen`, and that handler passes the id on.
 */
#include "presentation/features/calendar/activity_detail/activity_responsible_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "presentation/common/team/member_choice_row.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"

#include "ui/bottom_sheet.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Must differ from `QDialog::Rejected`, which is 0, so that a dismissed sheet isn't taken for a
// choice.
constexpr int kChosen = 1;

// Missing and empty parts are dropped before joining, so a member without a department reads
// "e-mail · facility" with no doubled separator.
QString memberDetails(const TeamMember &member)
{
    QStringList parts;
    for (const std::optional<QString> &part :
        { std::optional(member.user->email), member.departmentName, member.facilityName })
        if (part && !part->isEmpty())
            parts.append(*part);
    return parts.join(u" · "_s);
}

} // namespace

void showResponsiblePicker(QWidget *context, const AppLocalizations &l10n,
    const QList<TeamMember> &members, const std::optional<QString> &currentUserId,
    std::function<void(const QString &userId)> onChosen)
{
    auto *content = new QWidget;
    content->setObjectName(u"responsiblePicker"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.sm);
    auto *title = new QLabel(texts::selectResponsible(l10n));
    title->setObjectName(u"responsiblePickerTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    title->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    column->addWidget(title);

    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows lie on the sheet itself.
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    scroll->setStyleSheet(
        u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    QPointer<ui::BottomSheet> sheet = AppBottomSheet::build(context, content, 0.6);
    sheet->setObjectName(u"responsiblePickerSheet"_s);
    // Shared because the rows and the `finished` handler use it after this function has returned.
    auto chosen = std::make_shared<QString>();
    for (const TeamMember &member : members) {
        const QString userId = member.userId;
        // With no `currentUserId` the comparison is false for every row, so none is checked.
        auto *row = new MemberChoiceRow(member.user->name, member.user->avatar.value_or(QString()),
            currentUserId == userId, [sheet, chosen, userId] {
                *chosen = userId;
                // The id is stored first: `done` emits `finished` before it returns, and the
                // handler reads the id there.
                if (sheet)
                    sheet->done(kChosen);
            });
        row->setObjectName(u"responsibleChoice_"_s + userId);
        row->setDetails(memberDetails(member));
        rows->addWidget(row);
    }
    rows->addStretch(1);
    QObject::connect(sheet, &QDialog::finished, sheet, [chosen, onChosen](int result) {
        if (result == kChosen)
            onChosen(*chosen);
    });
    // Returns at once, without waiting for a choice.
    sheet->open();
}
