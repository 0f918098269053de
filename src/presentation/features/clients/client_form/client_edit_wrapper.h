/*
 * Ties the general edit page to one client's record, which it names by id.
 */
#pragma once

#include "presentation/common/navigation/edit_wrapper_page.h"

#include <QString>

/// The client's form once the client is there.
class ClientEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    ClientEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    QWidget *buildForm() override;
    // The client form builds its own title bar.
    [[nodiscard]] bool formHasTitleBar() const override { return true; }

private:
    state::Scope &_scope;
    QString _id;
};
