/*
 * Sends a test notification and shows its outcome as a line under the button. A click runs send(),
 * which locks the button, awaits the holder and turns the reply or the exception into text;
 * showLine() then unlocks the button and displays it. Success is recognised by the leading mark
 * alone, so testPushSentLine() and showLine() must keep sharing kSentMark.
 */
#include "presentation/features/settings/notifications/test_push_button.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "l10n/page_texts.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/notifications/test_push_holder.h"

#include <nlohmann/json.hpp>

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kSentMark = u"✅"_s;

QColor errorColour()
{
    return ui::theme().colors.error;
}

} // namespace

QString testPushSentLine(const nlohmann::ordered_json &reply)
{
    // Gives a value only when the key exists and holds a string. A missing key, another type or a
    // non-object yields nullopt, which the callers replace with a fallback.
    const auto text = [](const nlohmann::ordered_json &object, const char *key) {
        const auto found = object.is_object() ? object.find(key) : object.end();
        return found != object.end() && found->is_string()
            ? std::optional(QString::fromStdString(found->get<std::string>()))
            : std::nullopt;
    };
    const nlohmann::ordered_json data = reply.contains("data") && reply["data"].is_object()
        ? reply["data"]
        : nlohmann::ordered_json::object();
    // The message "Sent" with the platform "android" reads "✅ Sent (android)"; with no data object
    // it reads "✅ Sent (?)".
    return kSentMark + u' ' + text(reply, "message").value_or(QString()) + u" ("_s
        + text(data, "device_platform").value_or(u"?"_s) + u')';
}

QString testPushFailedLine(const std::exception_ptr &failure)
{
    return u"❌ "_s + friendlyErrorMessage(failure);
}

TestPushButton::TestPushButton(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _button(new ui::Button(texts::sendTestPush(pageTexts(parent)), ui::Button::Variant::Tonal))
    , _result(new QLabel)
{
    setObjectName(u"testPushButton"_s);
    _button->setObjectName(u"testPushSend"_s);
    _button->setIconName(u"notifications_active"_s);
    auto *progress = new ui::CircularProgress(_button);
    progress->hide();
    _button->setIconCover(progress);
    _result->setObjectName(u"testPushResult"_s);
    _result->setTextFormat(Qt::PlainText);
    _result->setWordWrap(true);
    _result->setFont(ui::theme().font(ui::theme().text.bodySmall));
    _result->hide();
    // Left alignment keeps the button at its natural width instead of stretching it across the
    // page.
    ui::column(this, ui::theme().spacing.sm, { _button, _result }, {})
        ->setAlignment(_button, Qt::AlignLeft);
    connect(_button, &ui::Button::clicked, this, &TestPushButton::send);
}

void TestPushButton::send()
{
    // Stays disabled until showLine(), so a second click cannot start another request meanwhile.
    _button->setEnabled(false);
    _button->findChild<ui::CircularProgress *>()->show();
    _result->hide();
    const auto holder = _scope.notifier(testPushHolderProvider);
    // The widget may be destroyed while the reply is awaited, for instance by a redraw of the
    // page. The QPointer then turns null and the line is dropped.
    runForOwner(this, [self = QPointer(this), holder]() -> QCoro::Task<void> {
        QString line;
        try {
            const nlohmann::ordered_json reply = co_await holder->send();
            line = testPushSentLine(reply);
        } catch (...) {
            line = testPushFailedLine(std::current_exception());
        }
        if (self)
            self->showLine(line);
    });
}

void TestPushButton::showLine(const QString &line)
{
    _button->findChild<ui::CircularProgress *>()->hide();
    _button->setEnabled(true);
    _result->setText(line);
    if (line.startsWith(kSentMark))
        keepAccentText(_result, QColor::fromRgba(fixedcolors::kGreen600));
    else
        keepTextColor(_result, errorColour);
    _result->show();
}
