/*
 * Declares the page that asks for the user type; select keeps _selected and the cards in step, and
 * the two handlers send the choice or skip it.
 */
#pragma once

#include "core/enums/user_type.h"
#include "core/router/route_query.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace ui {
class Button;
} // namespace ui

/// The first-run step where a new user says what kind of user they are, or skips it.
class SelectUserTypeScreen : public QWidget {
    Q_OBJECT

public:
    SelectUserTypeScreen(state::Scope &scope, QueryParameters query, QWidget *parent = nullptr);

    // Starts as Fabricator, so there is a valid type before the first click.
    [[nodiscard]] UserType selectedType() const { return _selected; }

private:
    void select(UserType type);
    void unfoldSelected();
    void render(const AuthState &state);
    QString destination() const;
    QCoro::Task<> handleContinue();
    QCoro::Task<> handleSkip();

    state::Scope &_scope;
    QueryParameters _query;
    UserType _selected = UserType::Fabricator;
    // The cards now on show, replaced as a whole by select; pointers from it must not be kept.
    QList<QWidget *> _cards;
    ui::Button *_skip;
    BusyButton _continue;
    state::Subscription _watch;
    state::Subscription _listen;
};
