// KernelIoControl IOCTL_HAL_GET_DEVICEID, asked the way the device information page asks:
// first with the 20-byte head alone, then with the size the first word came back with.
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "program_side.h"

namespace devsim::server::devices::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutWord(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A DEVICE_ID of 52 bytes: the head, 16 preset ID bytes at 20 and 16 platform ID bytes at 36.
Bytes SampleId() {
  Bytes b;
  for (std::uint32_t w : {52u, 20u, 16u, 36u, 16u}) PutWord(b, w);
  for (int i = 0; i < 32; ++i) b.push_back(static_cast<std::uint8_t>(0xA0 + i));
  return b;
}

// The two queries; reports each outcome, the first word after the first, and the bytes the
// second returned in hex.
std::string Query() {
  std::vector<BYTE> buffer(1024, 0xFF);
  const DWORD head[5] = {20, 0, 0, 0, 0};
  std::memcpy(buffer.data(), head, sizeof head);
  DWORD returned = 0;
  std::string r = Outcome(KernelIoControl(IOCTL_HAL_GET_DEVICEID, nullptr, 0, buffer.data(), 20, &returned));
  DWORD size = 0;
  std::memcpy(&size, buffer.data(), 4);
  r += " " + std::to_string(size);
  if (r.rfind("FALSE 122", 0) != 0) return r;
  r += " " + Outcome(KernelIoControl(IOCTL_HAL_GET_DEVICEID, nullptr, 0, buffer.data(), size, &returned));
  r += " " + std::to_string(returned) + ":";
  for (DWORD i = 0; i < returned; ++i) r += " " + std::to_string(buffer[i]);
  // The buffer beyond the answer is untouched.
  r += buffer[returned] == 0xFF ? " untouched" : " overwritten";
  return r;
}

std::string Expected(const Bytes& id) {
  std::string r = "FALSE 122 " + std::to_string(id.size()) + " TRUE " + std::to_string(id.size()) + ":";
  for (std::uint8_t b : id) r += " " + std::to_string(b);
  return r + " untouched";
}

class DeviceIdTest : public DeviceFixture {
 protected:
  void WriteId(const Bytes& bytes) {
    std::ofstream(paths::DeviceId(root_), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(DeviceIdTest, ShortBufferLearnsTheSizeThenGetsTheWholeId) {
  WriteId(SampleId());
  StartServer();
  EXPECT_EQ(RunProgram(Query), Expected(SampleId()));
  const std::vector<std::string> expected = {
      "HAL: IOCTL_HAL_GET_DEVICEID output 20 -> ERROR_INSUFFICIENT_BUFFER, needs 52",
      "HAL: IOCTL_HAL_GET_DEVICEID output 52 -> 52 bytes",
  };
  EXPECT_EQ(JournalLines({"HAL"}), expected);
}

TEST_F(DeviceIdTest, WithoutAnIdFileTheHeadAloneAnswersAtOnce) {
  StartServer();
  EXPECT_EQ(RunProgram(Query), "TRUE 20");
}

TEST_F(DeviceIdTest, DamagedIdFilesAndTheSettingFailTheQuery) {
  Bytes wrong_size = SampleId();
  wrong_size[0] = 60;  // claims more than the file holds
  Bytes wild_offset = SampleId();
  wild_offset[12] = 200;  // platform ID beyond the end
  const struct {
    const char* name;
    Bytes file;
    const char* settings;
    const char* report;
  } cases[] = {
      {"short file", Bytes(12, 0), "", "FALSE 31 20"},
      {"size word", wrong_size, "", "FALSE 31 20"},
      {"offset", wild_offset, "", "FALSE 31 20"},
      {"setting", SampleId(), "[deviceid]\nfail = yes\n", "FALSE 50 20"},
  };
  StartServer();
  for (const auto& c : cases) {
    WriteId(c.file);
    WriteSettings(c.settings);
    EXPECT_EQ(RunProgram(Query), c.report) << c.name;
  }
  EXPECT_EQ(JournalLines({"HAL"}).size(), std::size(cases));
}

// A device that tells the size it needs and then refuses the query that has room for it.
TEST_F(DeviceIdTest, TheSettingCanRefuseOnlyTheAnswer) {
  WriteId(SampleId());
  WriteSettings("[deviceid]\nfail = answer\n");
  StartServer();
  EXPECT_EQ(RunProgram(Query).rfind("FALSE 122 52 FALSE 50 0:", 0), 0u);
  const std::vector<std::string> expected = {
      "HAL: IOCTL_HAL_GET_DEVICEID output 20 -> ERROR_INSUFFICIENT_BUFFER, needs 52",
      "HAL: IOCTL_HAL_GET_DEVICEID output 52 -> failed by setting",
  };
  EXPECT_EQ(JournalLines({"HAL"}), expected);
}

TEST_F(DeviceIdTest, OtherCodesAndBuffersTooShortForTheSize) {
  WriteId(SampleId());
  StartServer();
  std::string report = RunProgram([] {
    DWORD word = 0x12345678;
    std::string r = Outcome(KernelIoControl(0x01010099, nullptr, 0, &word, sizeof word, nullptr));
    BYTE two[2] = {0xEE, 0xEE};
    r += " " + Outcome(KernelIoControl(IOCTL_HAL_GET_DEVICEID, nullptr, 0, two, sizeof two, nullptr));
    r += " " + std::to_string(two[0]) + " " + std::to_string(two[1]);
    r += " " + Outcome(KernelIoControl(IOCTL_HAL_GET_DEVICEID, nullptr, 0, &word, sizeof word, nullptr));
    r += " " + std::to_string(word);
    return r;
  });
  EXPECT_EQ(report, "FALSE 50 FALSE 122 238 238 FALSE 122 52");
  EXPECT_EQ(JournalLines({"HAL"}).front(), "HAL: KernelIoControl 0x01010099 refused: not supported");
}

}  // namespace
}  // namespace devsim::server::devices::testing
