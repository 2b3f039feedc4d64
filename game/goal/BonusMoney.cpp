// BonusMoney: the bill's spin in its own frame, in game time.
#include "game/goal/BonusMoney.h"

#include "engine/core/Time.h"
#include "engine/math/Euler.h"

void BonusMoney::Update() {
  engine::Transform* bill = _bill.Get();
  if (!bill) return;
  bill->SetLocalRotation(bill->LocalRotation() * engine::EulerToQuat(_rotateVec * engine::Time::DeltaTime()));
}
