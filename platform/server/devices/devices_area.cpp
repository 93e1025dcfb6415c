#include "devices/devices_area.h"

#include <ce/base.h>

#include "devices/journal_text.h"
#include "devices/services_settings.h"
#include "devices/window_link.h"
#include "protocol/device_kinds.h"

namespace devsim::server::devices {
namespace {

using wire::Packet;
using wire::Reader;
using wire::Writer;

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

constexpr char kStorePrefix[] = "STOREMGR\\";

// "CHT1:" -> "CHT1", "STOREMGR\DSK1:" -> "StoreMgr\DSK1": the journal source of a device name.
std::string SourceOf(const std::string& upper_name) {
  std::string name = upper_name;
  if (!name.empty() && name.back() == ':') name.pop_back();
  if (name.rfind(kStorePrefix, 0) == 0) name = "StoreMgr\\" + name.substr(sizeof kStorePrefix - 1);
  return name.empty() ? "?" : name;
}

std::string ProgramOf(const Client& c) { return c.name.empty() ? "?" : c.name; }

}  // namespace

DevicesArea::DevicesArea(Server& server)
    : server_(server),
      light_(server.screen()),
      backlight_(light_, ServicesSettings::Load(server.root())),
      storage_(server.root()),
      device_id_(server.journal(), server.root()),
      wave_out_(server),
      power_(server.journal(), light_, server.root()),
      touch_(server, [&server](bool taken) { SetScreenTaken(server, taken); }) {
  RegisterHandlers();
}

DevicesArea::~DevicesArea() { RemoveInputFilter(server_); }

void DevicesArea::RegisterHandlers() {
  auto on = [this](std::uint32_t kind, void (DevicesArea::*handler)(Client&, const Packet&)) {
    server_.On(kind, [this, handler](Client& c, const Packet& p) { (this->*handler)(c, p); });
  };
  on(kind::kDeviceOpen, &DevicesArea::OnOpen);
  on(kind::kDeviceClose, &DevicesArea::OnClose);
  on(kind::kDeviceIoControl, &DevicesArea::OnIoControl);
  on(kind::kDeviceWrite, &DevicesArea::OnWrite);
  on(kind::kStoreOpenPartition, &DevicesArea::OnOpenPartition);
  on(kind::kStoreDismountPartition, &DevicesArea::OnPartitionCall);
  on(kind::kStoreMountPartition, &DevicesArea::OnPartitionCall);
  on(kind::kStoreFormatPartition, &DevicesArea::OnPartitionCall);
  on(kind::kKernelIoControl, &DevicesArea::OnKernelIoControl);
  on(kind::kWaveOutSetVolume, &DevicesArea::OnSetVolume);
  on(kind::kWaveOutGetVolume, &DevicesArea::OnGetVolume);
  on(kind::kSoundSettingsReload, &DevicesArea::OnSoundReload);
  on(kind::kSetPowerState, &DevicesArea::OnPowerState);
  server_.On(kind::kTouchCalibrate, [this](Client& c, const Packet& p) { touch_.OnRequest(c, p); });
}

void DevicesArea::OnClientGone(const Client& client) {
  for (auto it = open_.begin(); it != open_.end();) {
    it = it->second.client == client.id ? open_.erase(it) : std::next(it);
  }
  touch_.OnClientGone(client);
}

bool DevicesArea::TakeInput(const DeviceInput& input) {
  if (touch_.TakeInput(input)) {
    // The key that ended the calibration ends there, its release too.
    if (!touch_.active() && input.kind == InputKind::kKeyDown) swallow_key_ = input.vk;
    return true;
  }
  const bool pen = input.kind == InputKind::kPenDown || input.kind == InputKind::kPenMove || input.kind == InputKind::kPenUp;
  if (swallow_pen_ && pen) {
    if (input.kind == InputKind::kPenUp) swallow_pen_ = false;
    return true;
  }
  if (swallow_key_ && input.kind == InputKind::kKeyUp && input.vk == *swallow_key_) {
    swallow_key_.reset();
    return true;
  }
  if (!power_.suspended()) return false;
  power_.WakeOn(Describe(input));
  if (input.kind == InputKind::kPenDown || input.kind == InputKind::kPenMove) swallow_pen_ = true;
  if (input.kind == InputKind::kKeyDown) swallow_key_ = input.vk;
  return true;
}

DeviceHandle* DevicesArea::Find(const Client& client, std::uint32_t id) {
  auto it = open_.find(id);
  if (it == open_.end() || it->second.client != client.id) return nullptr;
  return it->second.handle.get();
}

std::uint32_t DevicesArea::Add(const Client& client, std::unique_ptr<DeviceHandle> handle) {
  const std::uint32_t id = next_id_++;
  if (next_id_ == 0) next_id_ = 1;
  open_[id] = OpenHandle{client.id, std::move(handle)};
  return id;
}

std::uint32_t DevicesArea::OpenDriver(const std::string& upper_name, std::unique_ptr<DeviceHandle>* handle,
                                      std::string* why) {
  const bool store = upper_name.rfind(kStorePrefix, 0) == 0;
  const std::string device = store ? upper_name.substr(sizeof kStorePrefix - 1) : upper_name;
  std::string key = device;
  if (!key.empty() && key.back() == ':') key.pop_back();
  if (!key.empty() && ServicesSettings::Load(server_.root()).Is("drivers", key, "missing")) {
    *why = "missing by setting";
    return ERROR_FILE_NOT_FOUND;
  }
  Journal& journal = server_.journal();
  if (store) {
    if (!StorageManager::IsStore(device)) {
      *why = "no such store";
      return ERROR_FILE_NOT_FOUND;
    }
    return storage_.OpenStore(journal, handle, why);
  }
  if (device == "CHT1:") {
    *handle = cht_.Open(journal);
  } else if (device == "BAK1:") {
    *handle = backlight_.Open(journal);
  } else if (int port = SerialPorts::PortOf(device)) {
    *handle = serial_.Open(journal, port, server_.root());
  } else {
    *why = "no such device";
    return ERROR_FILE_NOT_FOUND;
  }
  return ERROR_SUCCESS;
}

void DevicesArea::OnOpen(Client& c, const Packet& p) {
  Reader r(p);
  const std::u16string name = r.Str16();
  r.U32();  // access: every driver here serves reads and writes alike
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  std::string upper = Upper(Printable(name));
  if (!upper.empty() && upper[0] == '\\') upper.erase(0, 1);
  const std::string source = SourceOf(upper);
  std::unique_ptr<DeviceHandle> handle;
  std::string why;
  const std::uint32_t error = OpenDriver(upper, &handle, &why);
  if (error) {
    server_.journal().Write(source, "open by " + ProgramOf(c) + " failed: " + why);
    return server_.Reply(c, p, Writer{}, error);
  }
  server_.journal().Write(source, "open by " + ProgramOf(c));
  server_.Reply(c, p, Writer().U32(Add(c, std::move(handle))));
}

void DevicesArea::OnClose(Client& c, const Packet& p) {
  Reader r(p);
  const std::uint32_t id = r.U32();
  DeviceHandle* handle = r.failed() ? nullptr : Find(c, id);
  if (!handle) return server_.Reply(c, p, Writer{}, ERROR_INVALID_HANDLE);
  handle->Log("close");
  open_.erase(id);
  server_.Reply(c, p);
}

void DevicesArea::OnIoControl(Client& c, const Packet& p) {
  Reader r(p);
  const std::uint32_t id = r.U32();
  IoRequest request;
  request.code = r.U32();
  request.has_in = r.U8() != 0;
  request.in = r.Bytes();
  request.has_out = r.U8() != 0;
  request.out_size = r.U32();
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  DeviceHandle* handle = Find(c, id);
  if (!handle) return server_.Reply(c, p, Writer{}, ERROR_INVALID_HANDLE);
  IoReply reply = handle->IoControl(request);
  if (reply.out.size() > request.out_size) reply.out.resize(request.out_size);
  Writer w;
  w.Bytes(reply.out.data(), static_cast<std::uint32_t>(reply.out.size())).U32(reply.returned);
  w.Bytes(reply.in_back.data(), static_cast<std::uint32_t>(reply.in_back.size()));
  server_.Reply(c, p, w, reply.status);
}

void DevicesArea::OnWrite(Client& c, const Packet& p) {
  Reader r(p);
  const std::uint32_t id = r.U32();
  const std::vector<std::uint8_t> data = r.Bytes();
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  DeviceHandle* handle = Find(c, id);
  if (!handle) return server_.Reply(c, p, Writer{}, ERROR_INVALID_HANDLE);
  std::uint32_t written = 0;
  const std::uint32_t error = handle->Write(data, &written);
  server_.Reply(c, p, Writer().U32(written), error);
}

void DevicesArea::OnOpenPartition(Client& c, const Packet& p) {
  Reader r(p);
  const std::uint32_t id = r.U32();
  const std::u16string name = r.Str16();
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  DeviceHandle* store = Find(c, id);
  if (!store || !StorageManager::IsStoreHandle(*store)) return server_.Reply(c, p, Writer{}, ERROR_INVALID_HANDLE);
  std::unique_ptr<DeviceHandle> partition;
  if (std::uint32_t error = storage_.OpenPartition(*store, name, &partition)) {
    return server_.Reply(c, p, Writer{}, error);
  }
  server_.Reply(c, p, Writer().U32(Add(c, std::move(partition))));
}

void DevicesArea::OnPartitionCall(Client& c, const Packet& p) {
  Reader r(p);
  const std::uint32_t id = r.U32();
  std::uint8_t type = 0;
  bool automatic = false;
  if (p.header.kind == kind::kStoreFormatPartition) {
    type = r.U8();
    automatic = r.U32() != 0;
  }
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  DeviceHandle* partition = Find(c, id);
  if (!partition || !StorageManager::IsPartitionHandle(*partition)) {
    return server_.Reply(c, p, Writer{}, ERROR_INVALID_HANDLE);
  }
  std::uint32_t error = 0;
  switch (p.header.kind) {
    case kind::kStoreDismountPartition:
      error = storage_.Dismount(*partition);
      break;
    case kind::kStoreMountPartition:
      error = storage_.Mount(*partition);
      break;
    default:
      error = storage_.Format(*partition, type, automatic);
      break;
  }
  server_.Reply(c, p, Writer{}, error);
}

void DevicesArea::OnKernelIoControl(Client& c, const Packet& p) {
  Reader r(p);
  const std::uint32_t code = r.U32();
  r.Bytes();  // no call here reads an input buffer
  const std::uint32_t out_size = r.U32();
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  KernelIoReply reply = device_id_.Control(code, out_size);
  if (reply.out.size() > out_size) reply.out.resize(out_size);
  server_.Reply(c, p, Writer().Bytes(reply.out.data(), static_cast<std::uint32_t>(reply.out.size())).U32(reply.returned),
                reply.status);
}

void DevicesArea::OnSetVolume(Client& c, const Packet& p) {
  Reader r(p);
  const std::uint32_t device = r.U32();
  const std::uint32_t volume = r.U32();
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  server_.Reply(c, p, Writer{}, wave_out_.SetVolume(device, volume));
}

void DevicesArea::OnGetVolume(Client& c, const Packet& p) {
  Reader r(p);
  const std::uint32_t device = r.U32();
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  std::uint32_t volume = 0;
  const std::uint32_t result = wave_out_.GetVolume(device, &volume);
  server_.Reply(c, p, Writer().U32(volume), result);
}

void DevicesArea::OnSoundReload(Client& c, const Packet& p) {
  wave_out_.ReloadSoundSettings();
  server_.Reply(c, p);
}

void DevicesArea::OnPowerState(Client& c, const Packet& p) {
  Reader r(p);
  const std::u16string name = r.Str16();
  const std::uint32_t flags = r.U32();
  const std::uint32_t options = r.U32();
  if (r.failed()) return server_.Reply(c, p, Writer{}, ERROR_INVALID_PARAMETER);
  server_.Reply(c, p, Writer{}, power_.SetState(name, flags, options));
}

DevicesArea& RegisterDevices(Server& server) {
  DevicesArea& area = server.AddModule<DevicesArea>(server);
  InstallInputFilter(server, area);
  return area;
}

}  // namespace devsim::server::devices
