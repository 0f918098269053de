#pragma once

#include "presentation/features/crm/screens/edit_wrappers/edit_wrapper_page.h"

#include <QString>

class ProjectEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    ProjectEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    QWidget *buildForm() override;

private:
    state::Scope &_scope;
    QString _id;
};

class QuoteEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    QuoteEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    QWidget *buildForm() override;

private:
    state::Scope &_scope;
    QString _id;
};

class ClientEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    ClientEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    QWidget *buildForm() override;

private:
    state::Scope &_scope;
    QString _id;
};

/// Shows its failure as the error view's title, with a smaller icon.
class AccountEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    AccountEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);
};
