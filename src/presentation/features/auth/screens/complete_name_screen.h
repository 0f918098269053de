#pragma once

#include "core/router/route_query.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace ui {
class TextField;
} // namespace ui

/// The first-run step that asks a user without a usable name what to be called.
class CompleteNameScreen : public QWidget {
    Q_OBJECT

public:
    CompleteNameScreen(state::Scope &scope, QueryParameters query, QWidget *parent = nullptr);

private:
    bool validate();
    QCoro::Task<> handleSubmit();

    state::Scope &_scope;
    QueryParameters _query;
    ui::TextField *_name;
    BusyButton _continue;
    state::Subscription _listen;
};
