#pragma once

#include "data/models/catalog/catalog.h"
#include "data/models/projects/project.h"
#include "features/layout/domain/layout_document.h"
#include "state/subscription.h"
#include "ui/dialog.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace layout {
struct CountertopSheet;
}

namespace state {
class Container;
}

namespace ui {
class Button;
class TextArea;
class TextField;
} // namespace ui

struct CountertopSheetInputs {
    layout::LayoutDocument doc;
    QHash<QString, QString> skuById;
    QString projectId;
};

// Sends the countertop fabrication sheet of the drawing to the stone shop: the setback of the
// sink cutout, the edge profile, the fabricator's address and the e-mail, with a preview of the
// PDF. It remembers the address and the setback for the project.
class CountertopSheetDialog : public ui::Dialog {
    Q_OBJECT
public:
    CountertopSheetDialog(state::Container &scope, CountertopSheetInputs inputs, QWidget *parent);

    // Opens the dialog over `parent` without waiting for it.
    static void ask(state::Container &scope, CountertopSheetInputs inputs, QWidget *parent);

    [[nodiscard]] QString fileName() const { return _fileName; }

private:
    void buildFields();
    void takeProject(const Project &project);
    void loadRemembered();
    void loadRates();
    [[nodiscard]] bool validateSetback();
    [[nodiscard]] bool validate();
    [[nodiscard]] std::optional<double> setbackIn() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] layout::CountertopSheet sheet(double setbackIn) const;
    [[nodiscard]] QString defaultMessage() const;
    [[nodiscard]] QByteArray pdf() const;
    void setBusy(bool busy);
    void view();
    void send();

    state::Container &_scope;
    CountertopSheetInputs _inputs;
    std::optional<Project> _project;
    QList<LaborRate> _rates;
    QString _fileName;
    state::Subscription _projectWatch;
    ui::TextField *_setback = nullptr;
    ui::TextField *_edge = nullptr;
    ui::TextField *_email = nullptr;
    ui::TextField *_subject = nullptr;
    ui::TextArea *_message = nullptr;
    ui::Button *_viewButton = nullptr;
    ui::Button *_cancelButton = nullptr;
    ui::Button *_sendButton = nullptr;
};
