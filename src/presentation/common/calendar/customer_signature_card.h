#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <qcoro/qcorofwd.h>

#include <functional>
#include <memory>
#include <optional>

class AppClock;
class QStackedLayout;
class SignaturePad;
namespace ui {
class Button;
class TextField;
} // namespace ui

// The customer's signature: shows one already given, or collects a new one with the signer's
// name on our own pad and hands it to the host as a PNG data URL. A save that throws keeps the
// drawing and says why.
class CustomerSignatureCard : public QWidget {
    Q_OBJECT
public:
    using Save = std::function<QCoro::Task<>(QString dataUrl, QString name)>;

    struct Args {
        std::optional<QString> signature;
        std::optional<QString> signerName;
        std::optional<QDateTime> signedAt;
        // The zone the user reads times in; the machine's when empty.
        QString zone;
        Save onSave;
        // The application's clock, which dates a signature taken here.
        std::shared_ptr<const AppClock> clock;
        bool canCollect = false;
        std::optional<QString> defaultCustomerName;
        bool captureOnOpen = false;
    };

    explicit CustomerSignatureCard(Args args, QWidget *parent = nullptr);

    [[nodiscard]] bool isCapturing() const;

private:
    QWidget *buildStored();
    QWidget *buildEmpty();
    QWidget *buildCapture();
    void setCapturing(bool capturing);
    void leaveCapture();
    QCoro::Task<> save();

    Args _args;
    QStackedLayout *_views;
    QWidget *_shown = nullptr;
    QWidget *_capture = nullptr;
    SignaturePad *_pad = nullptr;
    ui::TextField *_name = nullptr;
    ui::Button *_save = nullptr;
};

class DateFormatContext;

// The moment's numeric date as the user's locale orders it and its time on the user's clock, as
// `dates` writes them, in `zone` (the machine's when empty).
[[nodiscard]] QString signedAtText(const QDateTime &signedAt, const QString &zone,
    const DateFormatContext &dates,
    const std::function<QString(QString date, QString time)> &dateAtTime);
