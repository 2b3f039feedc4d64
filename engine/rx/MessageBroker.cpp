// The broker of the running engine.
#include "engine/rx/MessageBroker.h"

namespace engine {

MessageBroker& MessageBroker::Of() { return Engine::Current().Of<MessageBroker>(); }

}  // namespace engine
