// devsim screencap: the screen as the device shows it, as a PNG file or raw bytes.
#include <cstdio>
#include <string>

#include "client/png_writer.h"
#include "devsim/command.h"

namespace devsim::tool {
namespace {

constexpr const char* kUsageText =
    "usage: devsim screencap [--raw] [--region X,Y,W,H] FILE\n"
    "  FILE - is standard output; --raw writes three bytes R G B a pixel, row by row, no header\n";

int Screencap(Context& context) {
  bool raw = false;
  std::optional<client::Region> region;
  // Empty stands for no file yet. That works because the loop turns an empty argument away.
  std::string file;
  const auto& a = context.args;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--raw") {
      raw = true;
    } else if (a[i] == "--region" && i + 1 < a.size()) {
      // The index moves on to the value here, so the message below names the region that was
      // given. A --region at the end of the line has no value and falls through to the usage text.
      region = client::ParseRegion(a[++i]);
      if (!region) {
        std::fprintf(stderr, "devsim: the region %s does not lie on the 800 x 480 screen\n", a[i].c_str());
        return kUsage;
      }
    } else if (file.empty() && !a[i].empty() && (a[i] == "-" || a[i][0] != '-')) {
      // A lone - is accepted, but another word starting with a dash is taken for an unknown
      // option. A second file is refused too.
      file = a[i];
    } else {
      std::fputs(kUsageText, stderr);
      return kUsage;
    }
  }
  if (file.empty()) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  std::string error;
  if (!client::WriteScreen(context.root, file, region, raw, &error)) {
    // Errors go to stderr, which keeps them out of the image when FILE is -.
    std::fprintf(stderr, "devsim: %s\n", error.c_str());
    return kFailed;
  }
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("screencap",
               "screencap [--raw] [--region X,Y,W,H] FILE  write the screen (black while the backlight is off) as PNG, "
               "or raw R G B bytes; FILE - is standard output",
               Screencap);

}  // namespace devsim::tool
