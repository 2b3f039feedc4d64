// The default broker lives for the whole process.
#include "engine/rx/MessageBroker.h"

namespace engine {

MessageBroker& MessageBroker::Default() {
  static MessageBroker* broker = new MessageBroker();  // never destroyed: usable during static teardown
  return *broker;
}

}  // namespace engine
