/*
 * Lets the user pick one person or everyone, with a search field that narrows the list as it is
 * typed in. The candidates are kept as they were given, and the rows are rebuilt from them
 * whenever the text changes. A click just emits the answer; closing the sheet and acting on the
 * choice are left to whoever listens.
 */
#include "presentation/common/calendar/best_route/best_route_person_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/team/member_choice_row.h"

#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

qint64 personAnswerOf(const TeamMemberUser &user)
{
    bool numeric = false;
    const qint64 id = user.id.toLongLong(&numeric);
    return numeric ? id : -1;
}

} // namespace

BestRoutePersonSheet::BestRoutePersonSheet(
    QList<TeamMemberUser> candidates, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _candidates(std::move(candidates))
    , _search(new QLineEdit)
{
    setObjectName(u"bestRoutePersonSheet"_s);
    setFixedHeight(420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
    _search->setObjectName(u"bestRoutePersonSearch"_s);
    _search->setPlaceholderText(texts::search(l10n));
    _search->setClearButtonEnabled(true);
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(
        ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.sm);
    searchRow->addWidget(_search);
    layout->addLayout(searchRow);

    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *all = new ui::ListTile(texts::allUsers(l10n));
    all->setObjectName(u"bestRouteAllUsers"_s);
    all->setLeadingIcon(u"group"_s);
    // The listener takes a negative answer as everyone.
    connect(all, &ui::ListTile::clicked, this, [this] { emit answered(-1); });
    column->addWidget(all);
    // The rows have a layout of their own, so that relist() can empty it without touching the tile
    // above or the stretch below.
    _rows = new QVBoxLayout;
    _rows->setSpacing(0);
    column->addLayout(_rows);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"bestRoutePersonList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    connect(_search, &QLineEdit::textChanged, this, [this] { relist(); });
    // Setting up the field emits no textChanged, so the first list has to be filled by hand.
    relist();
    _search->setFocus();
}

void BestRoutePersonSheet::relist()
{
    // takeAt() hands over the item but does not delete its widget, so both are deleted here, the
    // widget first because it is reached through the item.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Case and outer spaces do not count, and a match may be anywhere in the name: " AN " finds
    // "Joanna". An empty search keeps everyone.
    const QString wanted = _search->text().trimmed().toLower();
    for (const TeamMemberUser &user : _candidates) {
        if (!wanted.isEmpty() && !user.name.toLower().contains(wanted))
            continue;
        const qint64 answer = personAnswerOf(user);
        auto *row = new MemberChoiceRow(user.name, user.avatar.value_or(QString()), false,
            [this, answer] { emit answered(answer); });
        row->setObjectName(u"bestRoutePersonRow"_s);
        _rows->addWidget(row);
    }
}

QStringList BestRoutePersonSheet::listedNames() const
{
    // Reads the labels of the rows on show, so the names come filtered and in list order. It
    // relies on a row holding a label with this object name.
    QStringList names;
    for (int i = 0; i < _rows->count(); ++i) {
        if (QWidget *row = _rows->itemAt(i)->widget())
            names.append(row->findChild<QLabel *>(u"memberChoiceName"_s)->text());
    }
    return names;
}
