// UiChanges: how UI components tell the running engine's UI system that what it draws changed
// (a colour, a text, a layout value), so that the draw list is rebuilt only then. Changes of what
// exists or is switched on are seen through the world's structure version instead.
#pragma once

namespace engine {

void MarkUiChanged();

// Assigns and marks the UI changed when the value differs.
template <class T, class U>
void SetUiValue(T& field, U&& value) {
  if (field == value) return;
  field = static_cast<U&&>(value);
  MarkUiChanged();
}

}  // namespace engine
