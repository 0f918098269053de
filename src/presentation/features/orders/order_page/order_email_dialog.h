#pragma once

#include "presentation/features/orders/order_page/order_email_rules.h"

#include "ui/dialog.h"

#include <QStringList>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <functional>

class HtmlPreviewWidget;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class TextField;
}

/// Who the deposit request goes to, as the dialog opens with it or as it was left.
struct DepositRequestRecipients {
    QString name;
    QString address;
    QStringList copies;
};

/// The deposit request of an order's quote: the recipients on one side, the e-mail as the
/// backend will send it on the other. "Send" closes the dialog accepted only once somebody
/// well-formed receives it; otherwise it names what is missing and stays open.
class OrderEmailDialog : public ui::Dialog {
    Q_OBJECT
public:
    OrderEmailDialog(state::Scope &scope, DepositRequestRecipients recipients,
        std::function<QCoro::Task<nlohmann::ordered_json>()> loadPreview, QWidget *parent);

    /// The recipients as they stand, the address trimmed.
    [[nodiscard]] DepositRequestRecipients recipients() const;
    void trySend();

private:
    void showPreview(const nlohmann::ordered_json &preview);

    state::Scope &_scope;
    DepositRequestRecipients _recipients;
    ui::TextField *_address = nullptr;
    QLabel *_problem = nullptr;
    QLabel *_subject = nullptr;
    HtmlPreviewWidget *_preview = nullptr;
};
