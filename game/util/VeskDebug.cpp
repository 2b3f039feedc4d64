// VeskDebug: colour markup over the engine log.
#include "game/util/VeskDebug.h"

#include <cctype>

#include "engine/platform/Log.h"

// Wraps messages in colour tags and writes them to the engine log. ColorName supplies the tag's
// name, ColorText builds the markup around the message, and the single-message functions pass
// their fixed or chosen colour through it. Only LogError writes at Error level; the others write
// at Info.
std::string_view VeskDebug::ColorName(Color col) {
  switch (col) {
    case Color::Black: return "Black";
    case Color::Blue: return "Blue";
    case Color::Brown: return "Brown";
    case Color::Cyan: return "Cyan";
    case Color::Darkblue: return "Darkblue";
    case Color::Green: return "Green";
    case Color::Grey: return "Grey";
    case Color::Lightblue: return "Lightblue";
    case Color::Lime: return "Lime";
    case Color::Magenta: return "Magenta";
    case Color::Maroon: return "Maroon";
    case Color::Navy: return "Navy";
    case Color::Olive: return "Olive";
    case Color::Orange: return "Orange";
    case Color::Purple: return "Purple";
    case Color::Red: return "Red";
    case Color::Teal: return "Teal";
    case Color::Yellow: return "Yellow";
  }
  // A number outside the enum lands here, and ColorText then produces an empty name:
  // "<color=>msg</color>".
  return {};
}

std::string VeskDebug::ColorText(std::string_view msg, Color col) {
  std::string name(ColorName(col));
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string out = "<color=";
  out += name;
  out += '>';
  out += msg;
  out += "</color>";
  return out;
}

void VeskDebug::Log(std::string_view msg, Color col) { engine::Log::Info(ColorText(msg, col)); }
void VeskDebug::LogError(std::string_view msg) { engine::Log::Error(ColorText(msg, Color::Red)); }
void VeskDebug::DBLog(std::string_view msg) { engine::Log::Info(ColorText(msg, Color::Maroon)); }

void VeskDebug::AdLog(std::string_view msg) {
  // The prefix is added before colouring, so it sits inside the tag along with the message.
  std::string text = "[AdService] ";
  text += msg;
  engine::Log::Info(ColorText(text, Color::Olive));
}

// Unlike the other overload, this one adds no colour tags.
void VeskDebug::Log(std::initializer_list<LogValue> args) { engine::Log::Info(JoinLogValues(args)); }
