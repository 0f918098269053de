/*
 * Shows the state of a duplicate check: a spinner line while it searches, a warning with the
 * similar clients when there are some, and nothing otherwise. Each `changed` signal runs `render`,
 * which throws the old content away and builds the new from the check's current values. The panel
 * never alters the check; a choice leaves it only as the `clientChosen` signal, whatever control
 * was used.
 */
#include "presentation/common/clients/client_duplicate_panel.h"

#include "core/theme/fixed_colors.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/clients/client_duplicate_check.h"
#include "presentation/common/clients/client_duplicates.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "ui/avatar.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kShownRows = 3;
constexpr int kAvatarDiameter = 36;
constexpr int kDuplicateSpinnerSize = 16;
const QColor kWarningTint = QColor::fromRgba(fixedcolors::kOrange500);

QLabel *semiBold(const QString &text)
{
    auto *label = new QLabel(text);
    // Without this, QLabel could take a client's name that holds tags for rich text and hide part
    // of it.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

} // namespace

// A QObject cannot be copied, so `_check` refers to the caller's check, which must outlive any
// further render.
ClientDuplicatePanel::ClientDuplicatePanel(const ClientDuplicateCheck &check, RowAction action,
    const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _check(check)
    , _action(action)
    , _l10n(l10n)
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"clientDuplicatePanel"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    connect(&check, &ClientDuplicateCheck::changed, this, &ClientDuplicatePanel::render);
    // The check may already be searching or hold candidates before the panel exists, and no signal
    // would tell of it.
    render();
}

void ClientDuplicatePanel::render()
{
    // A row's click may lead to a new render while its own signal is still being handled, so the
    // old content is hidden now and deleted later from the event loop.
    if (_content) {
        _content->hide();
        _content->deleteLater();
        _content = nullptr;
    }
    // Searching comes first: the check may still hold candidates during a search, and these are
    // not shown until it ends.
    if (_check.isSearching()) {
        _content = new QWidget;
        _content->setObjectName(u"duplicateChecking"_s);
        auto *row = new QHBoxLayout(_content);
        row->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
        auto *spinner = new ui::CircularProgress;
        spinner->setFixedSize(kDuplicateSpinnerSize, kDuplicateSpinnerSize);
        row->addWidget(spinner);
        auto *text = new QLabel(texts::checkingDuplicates(_l10n));
        keepMutedText(text);
        row->addWidget(text, 1);
    } else if (!_check.candidates().isEmpty()) {
        _content = buildWarning();
    }
    if (_content)
        _layout->addWidget(_content);
    // With nothing to show the panel itself is hidden, so it takes no room in the surrounding
    // layout.
    setVisible(_content != nullptr);
}

QWidget *ClientDuplicatePanel::buildWarning()
{
    const QList<Client> &candidates = _check.candidates();
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    auto *heading = new QHBoxLayout;
    const QColor foreground = GlassAlert::foreground(kWarningTint);
    heading->addWidget(new IconView(u"warning_amber"_s, 18, foreground));
    // The count is of all candidates, not of the rows: five give a 5 here, three rows and a "+2"
    // line below.
    QLabel *count = semiBold(
        u"%1 %2"_s.arg(QString::number(candidates.size()), texts::possibleDuplicates(_l10n)));
    count->setObjectName(u"duplicateCount"_s);
    heading->addWidget(count, 1);
    column->addLayout(heading);
    for (qsizetype index = 0; index < std::min(kShownRows, candidates.size()); ++index)
        column->addWidget(buildRow(candidates.at(index)));
    if (candidates.size() > kShownRows) {
        auto *more = new QLabel(u"+%1 %2"_s.arg(
            QString::number(candidates.size() - kShownRows), texts::possibleDuplicates(_l10n)));
        more->setObjectName(u"duplicateMore"_s);
        keepMutedText(more);
        column->addWidget(more);
    }
    auto *alert = new GlassAlert(inner, kWarningTint);
    alert->setObjectName(u"duplicateWarning"_s);
    return alert;
}

QWidget *ClientDuplicatePanel::buildRow(const Client &client)
{
    // The client is captured by value, since the check replaces its candidates at the next change
    // and a reference would dangle.
    auto *row = new ClickableRow([this, client] { emit clientChosen(client); });
    row->setObjectName(u"duplicateRow_"_s + client.id);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *avatar = new ui::Avatar(client.name);
    avatar->setDiameter(kAvatarDiameter);
    layout->addWidget(avatar);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(semiBold(client.name));
    // A client without a subtitle gets the name line alone.
    if (const std::optional<QString> subtitle = duplicateClientSubtitle(client)) {
        auto *line = new QLabel(*subtitle);
        line->setTextFormat(Qt::PlainText);
        keepMutedText(line);
        lines->addWidget(line);
    }
    layout->addLayout(lines, 1);
    // The two modes differ in the control alone; the button, the icon and the row itself send the
    // same signal, and its receiver decides what follows.
    if (_action == RowAction::select) {
        auto *select = new ui::Button(texts::select(_l10n), ui::Button::Variant::Text);
        select->setObjectName(u"duplicateSelect_"_s + client.id);
        connect(select, &ui::Button::clicked, this, [this, client] { emit clientChosen(client); });
        layout->addWidget(select);
    } else {
        auto *open = new ui::IconButton(u"open_in_new"_s);
        open->setObjectName(u"duplicateOpen_"_s + client.id);
        connect(
            open, &ui::IconButton::clicked, this, [this, client] { emit clientChosen(client); });
        layout->addWidget(open);
    }
    return row;
}
