/*
 * Registers the internal and external conversation providers under their names when the static
 * objects of this unit are constructed.
 */
#include "presentation/common/navigation/conversation_lists.h"

#include "core/utils/provider_registry.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kInternalRegistration(
    u"internalConversationsProvider"_s, internalConversationsProvider);
const ProviderRegistration kExternalRegistration(
    u"externalConversationsProvider"_s, externalConversationsProvider);

} // namespace
