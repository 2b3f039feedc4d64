// GlobalAudioPath: names of the framework's stock sounds (the home music and the common button
// effect), for code that plays them by name through VeskAudioManager.
#pragma once

#include <string_view>

struct GlobalAudioPath {
  struct BGM {
    static constexpr std::string_view HOME = "home";
  };
  struct SE {
    static constexpr std::string_view COMMONBTN = "common_button";
  };
};
