/*
 * Registers a factory instead of a panel, so each call builds a new `SupportPanel` with the scope
 * and parent the sidebar hands over.
 */
#include "pages/support_panel_binding.h"

#include "presentation/common/support/support_sidebar_panel_provider.h"
#include "presentation/features/support/panel/support_panel.h"

#include "state/container.h"

void bindSupportPanel(state::Container &container)
{
    container.overrideWithValue(supportSidebarPanelProvider,
        SupportSidebarPanelFactory([](state::Scope &scope, QWidget *parent) -> QWidget * {
            return new SupportPanel(scope, parent);
        }));
}
