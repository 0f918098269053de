#pragma once

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"

#include "state/container.h"
#include "state/subscription.h"
#include "ui/bottom_sheet.h"

#include <QList>

#include <functional>
#include <optional>

class QLineEdit;
class QScrollArea;

/// The participant picker: a search box and a checklist of the company's active members, grouped
/// by the departments that serve the activity's type and by role. Nothing reaches the owner
/// until "Done".
class ParticipantPickerSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    ParticipantPickerSheet(state::Scope &scope, const AppLocalizations &l10n,
        std::optional<QString> activityType, QString companyId, QList<int> selectedIds,
        QWidget *parent);

    [[nodiscard]] QList<int> localIds() const { return _localIds; }
    [[nodiscard]] QLineEdit *searchBox() const { return _search; }

signals:
    /// "Done" was pressed with these ids.
    void chosen(const QList<int> &ids);

private:
    void rebuild();
    QWidget *memberRow(const TeamMember &member);
    void toggle(int id, bool on);

    state::Scope &_scope;
    AppLocalizations _l10n;
    std::optional<QString> _activityType;
    QString _companyId;
    QList<int> _localIds;
    QLineEdit *_search;
    QScrollArea *_body;
    state::Subscription _members;
    state::Subscription _departments;
};

/// Opens the picker over `context`'s window and calls `onResult` with the chosen ids after
/// "Done", or with none when the sheet is dismissed any other way.
void showParticipantsPicker(QWidget *context, state::Scope &scope, const AppLocalizations &l10n,
    const std::optional<QString> &activityType, const QString &companyId,
    const QList<int> &selectedIds, std::function<void(const std::optional<QList<int>> &)> onResult);
