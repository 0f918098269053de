/*
 * Ties the shared edit page to one project id and supplies the form.
 */
#pragma once

#include "presentation/common/navigation/edit_wrapper_page.h"

#include <QString>

/// The project's form once the project is there.
class ProjectEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    ProjectEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    QWidget *buildForm() override;
    [[nodiscard]] bool formHasTitleBar() const override { return true; }

private:
    // Held by reference, so the scope must outlive this page.
    state::Scope &_scope;
    QString _id;
};
