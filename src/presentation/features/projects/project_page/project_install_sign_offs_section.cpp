/*
 * Shows a project's installation sign-offs as a list of display-only rows. The section holds no
 * copy of the data: it watches the provider for its project id, and each change makes render()
 * read the provider again and hand the result to the holder area. The area gets the empty message,
 * a retry action and a builder for the rows. A retry invalidates the same provider entry that the
 * section watches.
 */
#include "presentation/features/projects/project_page/project_install_sign_offs_section.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "data/models/projects/install_sign_off.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/projects/project_page/project_install_sign_offs_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// A sign-off's row; its trailing mark says whether the client accepted or rejected it, in
/// words too.
QWidget *signOffRow(const InstallSignOff &signOff, const AppLocalizations &l10n)
{
    // The id in the object name keeps the rows of one list distinguishable.
    auto *row = new QWidget;
    row->setObjectName(u"installSignOff_"_s + signOff.id);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, ui::theme().spacing.sm, 0);
    auto *tile = new ui::ListTile(signOff.title, installSignOffSubtitle(signOff, l10n));
    // The row is for reading only: the tile takes no keyboard focus and lets mouse events through
    // to the row beneath.
    tile->setFocusPolicy(Qt::NoFocus);
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(tile, 1);
    // Stays null for a sign-off that is neither accepted nor rejected, and such a row gets no
    // trailing mark. Acceptance is tested first, so it wins over rejection.
    IconView *mark = nullptr;
    if (signOff.isAccepted) {
        mark = new IconView(u"check_circle"_s, 20, QColor::fromRgba(fixedcolors::kGreen700));
        mark->setObjectName(u"installSignOffAccepted"_s);
    } else if (signOff.isRejected()) {
        mark = new IconView(u"cancel"_s, 20, QColor::fromRgba(fixedcolors::kRed700));
        mark->setObjectName(u"installSignOffRejected"_s);
    }
    if (mark) {
        mark->setToolTip(installSignOffStatusLabel(signOff, l10n));
        // Taken from the tooltip so that screen readers and hovering users get the same words.
        mark->setAccessibleName(mark->toolTip());
        layout->addWidget(mark);
    }
    return row;
}

} // namespace

QString installSignOffSubtitle(const InstallSignOff &signOff, const AppLocalizations &l10n)
{
    // The record's id is no name of the user's: a sign-off without a number goes by its state.
    QStringList parts;
    if (signOff.number && !signOff.number->isEmpty())
        parts.append(*signOff.number);
    parts.append(installSignOffStatusLabel(signOff, l10n));
    if (signOff.signedByName && !signOff.signedByName->isEmpty())
        parts.append(*signOff.signedByName);
    // Number "12" and signer "Ann" give "12 · state label · Ann". The state label is added
    // unconditionally, so a sign-off with neither still has a subtitle.
    return parts.join(u" · "_s);
}

ProjectInstallSignOffsSection::ProjectInstallSignOffsSection(
    state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _column(new QVBoxLayout(this))
    , _area(new HolderArea(u"installSignOffs"_s))
{
    setObjectName(u"projectInstallSignOffsSection"_s);
    _column->setContentsMargins(0, 0, 0, 0);
    _area->setCompact(true);
    _column->addWidget(_area);
    // The subscription is a member, so it lives as long as the section. The callback ignores its
    // argument because render() reads the provider itself.
    _signOffs = state::watch(scope, projectInstallSignOffsProvider(_projectId), this,
        [this](const auto &) { render(); });
    // Draws the present state at once rather than waiting for the first change.
    render();
}

void ProjectInstallSignOffsSection::render()
{
    // Reads with the same key as the watch in the constructor; another key would show data whose
    // changes are not followed.
    const auto signOffs = _scope.read(projectInstallSignOffsProvider(_projectId));
    const AppLocalizations l10n = pageTexts(this);
    _area->setEmpty({ .icon = u"assignment_turned_in"_s,
        .title = texts::noInstallSignOffsYet(l10n),
        .compact = true,
        .iconSize = 48 });
    // The provider keeps its result alive, so a new attempt needs this invalidation.
    const auto retry = [this] { _scope.invalidate(projectInstallSignOffsProvider(_projectId)); };
    // The predicate tells a loaded but empty list from one with rows, which is what the empty
    // message set above is for.
    _area->show<QList<InstallSignOff>>(
        signOffs, retry, [](const QList<InstallSignOff> &rows) { return rows.isEmpty(); },
        [l10n](const QList<InstallSignOff> &rows) {
            // Builds a fresh list from the rows it is given. The texts are captured by value, so
            // the builder does not depend on render()'s local variable.
            auto *list = new QWidget;
            list->setObjectName(u"installSignOffsList"_s);
            auto *column = new QVBoxLayout(list);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            for (const InstallSignOff &signOff : rows)
                column->addWidget(signOffRow(signOff, l10n));
            return list;
        });
}
