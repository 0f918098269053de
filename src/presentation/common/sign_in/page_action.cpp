#include "presentation/common/sign_in/page_action.h"

#include "core/errors/error_messages.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"

#include <QString>
#include <QWidget>

#include <utility>

void runPageAction(QWidget *page, OwnedWork action)
{
    // The notice is shown only while the page lives, so the plain pointer is safe here.
    runForOwner(page, std::move(action), [page](std::exception_ptr failure) {
        showErrorNotice(page, friendlyErrorMessage(failure));
    });
}
