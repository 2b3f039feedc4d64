// Small UI test bed: a fresh engine, the screen reset to a known size, scripted input, and helpers
// that build a canvas and rectangles under it.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInputBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

class UiTest : public testing_support::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    script = &engine->Of<engine::Input>().Scripted();
  }

  // A canvas; with `scaled` it carries a scaler at the reference resolution matching width.
  engine::Canvas* MakeCanvas(const char* name = "Canvas", bool scaled = true, int sortingOrder = 0) {
    auto* go = Create(name);
    if (scaled) go->AddComponent<engine::CanvasScaler>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }
  // A centred rectangle of `size` at `position` from the parent's centre.
  engine::RectLayout* MakeRect(const char* name, engine::Component& parent, glm::vec2 position, glm::vec2 size) {
    auto* go = Create(name, &parent.GetTransform());
    auto* rect = go->AddComponent<engine::RectLayout>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
  }

  engine::ScriptedInputBackend* script = nullptr;
};
