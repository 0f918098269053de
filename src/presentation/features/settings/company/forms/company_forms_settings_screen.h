#pragma once

#include "data/models/company/company_form_document.h"

#include "state/subscription.h"

#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
}

/// The company's PDF forms that quotes attach: listed with their size, uploaded and deleted.
/// One upload or deletion runs at a time.
class CompanyFormsSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit CompanyFormsSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// "1.50 MB" for 1,572,864 bytes; empty under one byte.
    static QString sizeLine(qint64 bytes);
    [[nodiscard]] bool isBusy() const { return _busy; }
    void uploadPdf();

private:
    void render();
    QWidget *formRow(const CompanyFormDocument &form);
    QWidget *buildList(const QList<CompanyFormDocument> &forms);
    void confirmRemove(const CompanyFormDocument &form);
    void setBusy(bool busy);

    state::Scope &_scope;
    bool _busy = false;
    HolderArea *_body;
    ui::Button *_upload;
    state::Subscription _forms;
};
