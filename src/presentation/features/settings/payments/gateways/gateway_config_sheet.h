#pragma once

#include "data/models/billing/payment_gateway_config.h"

#include <QPointer>
#include <QWidget>

class AppDropdownField;
class AppFormField;
class CredentialField;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class BottomSheet;
class Button;
class Switch;
} // namespace ui

/// The sheet in which one gateway is configured: its switches, its card fee, its environment,
/// its keys with where to find them, the webhook to register, the connection test and the
/// disconnection. Nothing is written before Save; a refused save keeps everything entered.
class GatewayConfigSheet : public QWidget {
    Q_OBJECT
public:
    GatewayConfigSheet(state::Scope &scope, PaymentGatewayConfig gateway, QWidget *page,
        QWidget *parent = nullptr);

    /// Opens the sheet of `gateway` over `page`, where its outcome is told.
    static ui::BottomSheet *open(
        state::Scope &scope, QWidget *page, const PaymentGatewayConfig &gateway);

signals:
    void closeRequested();

private:
    QWidget *buildHeader();
    QWidget *buildSwitches();
    QWidget *buildCardFee();
    QWidget *buildEnvironment();
    QWidget *buildQuickBooks();
    QWidget *buildCredentials();
    QWidget *buildWebhook();
    QWidget *buildConnection();
    void save();
    void test();
    void disconnect();
    void setSaving(bool saving);
    void setTesting(bool testing);

    state::Scope &_scope;
    PaymentGatewayConfig _gateway;
    QPointer<QWidget> _page;
    QString _environment;
    ui::Button *_save = nullptr;
    ui::Switch *_active = nullptr;
    ui::Switch *_default = nullptr;
    ui::Switch *_ach = nullptr;
    ui::Switch *_surcharge = nullptr;
    QWidget *_feeFields = nullptr;
    AppFormField *_feeRate = nullptr;
    AppDropdownField *_feeMode = nullptr;
    QString _surchargeMode;
    QList<CredentialField *> _credentials;
    ui::Button *_test = nullptr;
    QLabel *_testResult = nullptr;
    ui::Button *_disconnect = nullptr;
};
