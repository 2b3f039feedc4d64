// The reactive module in one include: observable values, subjects, streams and operators,
// disposables, component streams, game-time timers and the message broker.
#pragma once

#include "engine/rx/ComponentStreams.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/MessageBroker.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Timers.h"
