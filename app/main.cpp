// snowroll: the game in a desktop window, or headless (--headless) for tests, balancing and
// replays, or a screenshot of the first frames (--screenshot). See Options.cpp for the options.
#include <iostream>
#include <string>
#include <vector>

#include "app/DesktopMain.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::Result<app::Options> options = app::ParseOptions(args);
  if (!options) {
    std::cerr << "snowroll: " << options.ErrorMessage() << "\n\n" << app::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << app::Usage();
    return 0;
  }
  if (options->headless) return app::RunHeadless(*options, std::cout, std::cerr);
  return app::RunDesktop(*options, std::cerr);
}
