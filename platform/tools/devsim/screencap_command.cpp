// devsim screencap: the screen as the device shows it, as a PNG file.
#include <cstdio>
#include <string>

#include "client/png_writer.h"
#include "devsim/command.h"

namespace devsim::tool {
namespace {

int Screencap(Context& context) {
  if (context.args.size() != 1) {
    std::fprintf(stderr, "usage: devsim screencap FILE.png\n");
    return kUsage;
  }
  std::string error;
  if (!client::WriteScreenPng(context.root, context.args[0], &error)) {
    std::fprintf(stderr, "devsim: %s\n", error.c_str());
    return kFailed;
  }
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("screencap", "screencap FILE.png  write the screen (black while the backlight is off) as PNG",
               Screencap);

}  // namespace devsim::tool
