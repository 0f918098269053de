#pragma once

#include "presentation/features/crm/screens/edit_wrappers/edit_wrapper_page.h"

#include <QPointer>
#include <QString>

class ProjectEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    ProjectEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    QWidget *buildForm() override;
    [[nodiscard]] bool formHasTitleBar() const override { return true; }

private:
    state::Scope &_scope;
    QString _id;
};

class QuoteFormScreen;

/// The quote's form once the quote is there; it asks, as the form does, before edits not saved
/// are dropped.
class QuoteEditWrapper : public EditWrapperPage, public router::ClosablePage {
    Q_OBJECT
public:
    QuoteEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

    bool mayClose() override;

protected:
    QWidget *buildForm() override;

private:
    state::Scope &_scope;
    QString _id;
    QPointer<QuoteFormScreen> _form;
};

class ClientEditWrapper : public EditWrapperPage {
    Q_OBJECT
public:
    ClientEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    QWidget *buildForm() override;
    [[nodiscard]] bool formHasTitleBar() const override { return true; }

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

protected:
    QWidget *buildForm() override;

private:
    state::Scope &_scope;
    QString _id;
};
