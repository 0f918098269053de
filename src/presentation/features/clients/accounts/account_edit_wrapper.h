#pragma once

#include "presentation/common/navigation/edit_wrapper_page.h"

#include <QString>

/// The account's form once the account is there; shows its failure as the error view's title,
/// with a smaller icon.
class AccountEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    AccountEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    QWidget *buildForm() override;

private:
    state::Scope &_scope;
    QString _id;
};
