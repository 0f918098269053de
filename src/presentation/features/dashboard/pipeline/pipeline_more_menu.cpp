/*
 * Builds the rows of the menu from the view mode and the card limit, and shows them under a
 * button. The owner passes both values through setState(); openMenu() builds the rows from them on
 * each click and emits the key picked. The keys are a contract with the receiver of `chosen`,
 * which has to know each word and read the plain numbers as limits.
 */
#include "presentation/features/dashboard/pipeline/pipeline_more_menu.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_client_sections.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOfferedLimits = 5;

// Names the limit in the custom row only when no numbered row shows it. A limit of 3 gives the
// custom word and "..."; a limit of 8 gives the option text for 8 with the custom word in
// brackets.
QString customLimitText(int limit, const AppLocalizations &l10n)
{
    if (limit >= 1 && limit <= kOfferedLimits)
        return texts::customPayment(l10n) + u"..."_s;
    return texts::projectsPerStageOption(l10n, limit) + u" ("_s + texts::customPayment(l10n) + u')';
}

} // namespace

QList<BoardMenuEntry> pipelineMoreMenuEntries(
    bool listMode, int maxProjectsPerStage, const AppLocalizations &l10n)
{
    const QColor primary = ui::theme().colors.primary;
    QList<BoardMenuEntry> entries {
        boardMenuItem(u"kanban"_s, texts::kanbanView(l10n), u"view_kanban"_s, !listMode),
        boardMenuItem(u"list"_s, texts::listView(l10n), u"view_list"_s, listMode),
        boardMenuDivider(),
    };
    // List mode skips this whole block, as stages, cards and the limit per stage concern the
    // board.
    if (!listMode) {
        entries.append(boardMenuItem(
            u"manage_stages"_s, texts::manageStages(l10n), u"edit_note"_s, false, primary));
        entries.append(boardMenuItem(
            u"customize_cards"_s, texts::customizeCards(l10n), u"tune"_s, false, primary));
        entries.append(boardMenuDivider());
        // The key is the number itself, "1" to "5", and the row equal to the current limit is
        // marked.
        for (int count = 1; count <= kOfferedLimits; ++count)
            entries.append(
                boardMenuItem(QString::number(count), texts::projectsPerStageOption(l10n, count),
                    QString(), count == maxProjectsPerStage));
        // The exact opposite of the range in customLimitText(), so one limit row is marked
        // whatever the value: 5 marks its own row, 0 and 6 mark the custom one.
        const bool custom = maxProjectsPerStage < 1 || maxProjectsPerStage > kOfferedLimits;
        entries.append(boardMenuItem(
            u"custom"_s, customLimitText(maxProjectsPerStage, l10n), u"edit"_s, custom));
        entries.append(boardMenuDivider());
    }
    entries.append(boardMenuItem(u"refresh"_s, texts::refresh(l10n), u"refresh"_s, false));
    entries.append(
        boardMenuItem(u"view_all"_s, texts::viewAllFemale(l10n), u"open_in_new"_s, false));
    return entries;
}

PipelineMoreMenu::PipelineMoreMenu(QWidget *parent)
    : QWidget(parent)
    , _button(new ui::IconButton(u"more_vert"_s))
{
    setObjectName(u"pipelineMoreMenu"_s);
    _button->setObjectName(u"pipelineMoreButton"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_button);
    connect(_button, &ui::IconButton::clicked, this, &PipelineMoreMenu::openMenu);
}

// Stores the values for the next opening and doesn't touch a menu already open. The constructor
// sets no tooltip, so the button gets its first one here.
void PipelineMoreMenu::setState(bool listMode, int maxProjectsPerStage)
{
    _listMode = listMode;
    _maxProjectsPerStage = maxProjectsPerStage;
    _button->setToolTip(texts::more(pageTexts(this)));
}

void PipelineMoreMenu::changeEvent(QEvent *event)
{
    // The tooltip is the one text kept between openings; the rows fetch theirs when the menu
    // opens.
    if (event->type() == QEvent::LocaleChange)
        _button->setToolTip(texts::more(pageTexts(this)));
    QWidget::changeEvent(event);
}

void PipelineMoreMenu::openMenu()
{
    BoardMenu menu(pipelineMoreMenuEntries(_listMode, _maxProjectsPerStage, pageTexts(this)), this);
    // Closing the menu without a choice gives no key, and then nothing is emitted.
    if (const std::optional<QString> key = menu.choose(_button))
        emit chosen(*key);
}
