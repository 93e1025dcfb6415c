/*
 * Connects the programs' device calls to the simulated drivers, storage, sound, power and touch.
 * An open files a DeviceHandle in open_ under a new id, together with its client; later calls on
 * it bring that id and pass through Lookup, which refuses an id held by another client. Input
 * comes through TakeInput, where the calibration and a suspended device can keep it from the
 * windows.
 */
#include "devices/devices_area.h"

#include <ce/base.h>

#include "devices/journal_text.h"
#include "base/services_settings.h"

namespace devsim::server::devices {
namespace {

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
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
  // An empty name or a lone colon still needs a source for its journal line.
  return name.empty() ? "?" : name;
}

}  // namespace

// The backlight and the power service share light_, so both act on the same screen light. The
// backlight and rotation settings are taken once here, whereas OpenDriver loads the settings for
// each open.
DevicesArea::DevicesArea(Server& server, registry::Store& registry, std::function<void(bool)> hold_screen)
    : server_(server),
      light_(server.screen()),
      backlight_(light_, ServicesSettings::Load(server.root())),
      storage_(server.root()),
      device_id_(server.journal(), server.root()),
      wave_out_(server, registry),
      power_(server.journal(), light_, server.root()),
      touch_(server, registry, std::move(hold_screen)) {
  // Negative values must become 0 before the cast, which would turn -1 into an enormous size.
  const long rotate = ServicesSettings::Load(server.root()).GetInt("journal", "rotate", 0);
  server_.journal().SetRotationBytes(rotate > 0 ? static_cast<std::uint64_t>(rotate) : 0);
  server_.On(this, &DevicesArea::OnOpen);
  server_.On(this, &DevicesArea::OnClose);
  server_.On(this, &DevicesArea::OnIoControl);
  server_.On(this, &DevicesArea::OnWrite);
  server_.On(this, &DevicesArea::OnOpenPartition);
  server_.On(this, &DevicesArea::OnDismount);
  server_.On(this, &DevicesArea::OnMount);
  server_.On(this, &DevicesArea::OnFormat);
  server_.On(this, &DevicesArea::OnKernelIoControl);
  server_.On(this, &DevicesArea::OnSetVolume);
  server_.On(this, &DevicesArea::OnGetVolume);
  server_.On(this, &DevicesArea::OnSoundReload);
  server_.On(this, &DevicesArea::OnPowerState);
  server_.On(this, &DevicesArea::OnTouchCalibrate);
}

// Drops the handles the client left open, without the "close" line that OnClose writes. erase
// returns the next entry, so the loop never advances from a removed one.
void DevicesArea::OnClientGone(const Client& client) {
  for (auto it = open_.begin(); it != open_.end();) {
    it = it->second.client == client.id ? open_.erase(it) : std::next(it);
  }
  touch_.OnClientGone(client);
}

// Returns true when the event is used up here. The calibration is asked first, then what remains
// of an earlier press is withheld, and only then does a suspended device wake.
bool DevicesArea::TakeInput(const DeviceInput& input) {
  if (touch_.TakeInput(input)) {
    // The key that ended the calibration ends there, its release too.
    if (!touch_.active() && input.kind == InputKind::kKeyDown) swallow_key_ = input.vk;
    return true;
  }
  const bool pen = input.kind == InputKind::kPenDown || input.kind == InputKind::kPenMove || input.kind == InputKind::kPenUp;
  // The rest of the stroke that woke the device is withheld up to and including its pen up, so no
  // window sees a move or release without its press.
  if (swallow_pen_ && pen) {
    if (input.kind == InputKind::kPenUp) swallow_pen_ = false;
    return true;
  }
  // Only the release of that same key is withheld: after a wake by 0x1B, key up 0x1B stops here
  // while key up 0x41 passes on.
  if (swallow_key_ && input.kind == InputKind::kKeyUp && input.vk == *swallow_key_) {
    swallow_key_.reset();
    return true;
  }
  if (!power_.suspended()) return false;
  power_.WakeOn(Describe(input));
  // A move counts too, as its release is still to come; a pen up that wakes the device leaves
  // nothing to withhold.
  if (input.kind == InputKind::kPenDown || input.kind == InputKind::kPenMove) swallow_pen_ = true;
  if (input.kind == InputKind::kKeyDown) swallow_key_ = input.vk;
  return true;
}

// Finds the caller's handle, optionally of one kind. On nullptr the call has already been refused,
// so the handler must return without a reply of its own.
DeviceHandle* DevicesArea::Lookup(ServedCall& call, std::uint32_t id, bool (*of_kind)(const DeviceHandle&)) {
  auto it = open_.find(id);
  // Another client's id gets the same error as an unknown one, so clients cannot use each other's
  // handles.
  if (it == open_.end() || it->second.client != call.client().id || (of_kind && !of_kind(*it->second.handle))) {
    call.Refuse(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second.handle.get();
}

std::uint32_t DevicesArea::Add(const Client& client, std::unique_ptr<DeviceHandle> handle) {
  const std::uint32_t id = next_id_++;
  // When the counter wraps to 0 it goes on at 1, so the wrap does not hand out 0 as an id.
  if (next_id_ == 0) next_id_ = 1;
  open_[id] = OpenHandle{client.id, std::move(handle)};
  return id;
}

// Expects the name in upper case and without its leading backslash. The result is an error code;
// for a failure *why gives the journal its reason, which the program does not see.
std::uint32_t DevicesArea::OpenDriver(const std::string& upper_name, std::unique_ptr<DeviceHandle>* handle,
                                      std::string* why) {
  const bool store = upper_name.rfind(kStorePrefix, 0) == 0;
  // "STOREMGR\DSK1:" gives the device "DSK1:" and, without the colon, the settings key "DSK1".
  const std::string device = store ? upper_name.substr(sizeof kStorePrefix - 1) : upper_name;
  std::string key = device;
  if (!key.empty() && key.back() == ':') key.pop_back();
  // Checked before the name is matched, so a driver can be made to vanish by setting. The program
  // gets the same error as for an unknown name; only the journal tells them apart.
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
  // The colon is part of these names. A 0 from PortOf means the name is no serial port.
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

void DevicesArea::OnOpen(Call<protocol::DeviceOpen>& call) {
  // The access does not matter: every driver here serves reads and writes alike.
  std::string upper = Upper(Printable(call.request().name));
  // Lets "\StoreMgr\DSK1:" match the store prefix, which has no backslash in front.
  if (!upper.empty() && upper[0] == '\\') upper.erase(0, 1);
  const std::string source = SourceOf(upper);
  std::unique_ptr<DeviceHandle> handle;
  std::string why;
  const std::uint32_t error = OpenDriver(upper, &handle, &why);
  if (error) {
    server_.journal().Write(source, "open by " + call.client().who() + " failed: " + why);
    return call.Refuse(error);
  }
  server_.journal().Write(source, "open by " + call.client().who());
  call.Reply({Add(call.client(), std::move(handle))});
}

void DevicesArea::OnClose(Call<protocol::DeviceClose>& call) {
  const std::uint32_t id = call.request().device;
  DeviceHandle* handle = Lookup(call, id);
  if (!handle) return;
  // Logged before the erase, which destroys the handle.
  handle->Log("close");
  open_.erase(id);
  call.Reply();
}

void DevicesArea::OnIoControl(Call<protocol::DeviceIoControl>& call) {
  const protocol::DeviceIoControl& r = call.request();
  DeviceHandle* handle = Lookup(call, r.device);
  if (!handle) return;
  IoReply reply = handle->IoControl(r);
  // Only shortens: data beyond the caller's buffer is cut off, while `returned` stays as the
  // driver set it.
  if (reply.out.size() > r.output_size) reply.out.resize(r.output_size);
  call.Reply({reply.out, reply.returned, reply.in_back}, reply.status);
}

void DevicesArea::OnWrite(Call<protocol::DeviceWrite>& call) {
  DeviceHandle* handle = Lookup(call, call.request().device);
  if (!handle) return;
  std::uint32_t written = 0;
  const std::uint32_t error = handle->Write(call.request().data, &written);
  // The byte count goes back along with the error, so a refused write reports 0 bytes.
  call.Reply({written}, error);
}

void DevicesArea::OnOpenPartition(Call<protocol::StoreOpenPartition>& call) {
  // The id must name a store; a handle that the check turns down is refused as invalid.
  DeviceHandle* store = Lookup(call, call.request().store, &StorageManager::IsStoreHandle);
  if (!store) return;
  std::unique_ptr<DeviceHandle> partition;
  if (std::uint32_t error = storage_.OpenPartition(*store, call.request().name, &partition)) {
    return call.Refuse(error);
  }
  // Partitions share the table with the other handles, so OnClose and OnClientGone release them as
  // well.
  call.Reply({Add(call.client(), std::move(partition))});
}

void DevicesArea::OnDismount(Call<protocol::StoreDismountPartition>& call) {
  // No else branch is needed here or in the two handlers below, as Lookup has already refused the
  // call.
  if (DeviceHandle* partition = Lookup(call, call.request().partition, &StorageManager::IsPartitionHandle)) {
    call.Reply({}, storage_.Dismount(*partition));
  }
}

void DevicesArea::OnMount(Call<protocol::StoreMountPartition>& call) {
  if (DeviceHandle* partition = Lookup(call, call.request().partition, &StorageManager::IsPartitionHandle)) {
    call.Reply({}, storage_.Mount(*partition));
  }
}

void DevicesArea::OnFormat(Call<protocol::StoreFormatPartition>& call) {
  const protocol::StoreFormatPartition& r = call.request();
  if (DeviceHandle* partition = Lookup(call, r.partition, &StorageManager::IsPartitionHandle)) {
    call.Reply({}, storage_.Format(*partition, r.partition_type, r.automatic != 0));
  }
}

void DevicesArea::OnKernelIoControl(Call<protocol::KernelIoControl>& call) {
  // No call here reads an input buffer.
  const std::uint32_t out_size = call.request().output_size;
  KernelIoReply reply = device_id_.Control(call.request().code, out_size);
  if (reply.out.size() > out_size) reply.out.resize(out_size);
  // Sent with the status instead of through Refuse, because a too short buffer gets both an error
  // and the needed size in its first word.
  call.Reply({reply.out, reply.returned}, reply.status);
}

void DevicesArea::OnSetVolume(Call<protocol::WaveOutSetVolume>& call) {
  // The device number goes straight to wave_out_; it is not an id from open_, so nothing has to be
  // opened first.
  call.Reply({}, wave_out_.SetVolume(call.request().device, call.request().volume));
}

void DevicesArea::OnGetVolume(Call<protocol::WaveOutGetVolume>& call) {
  // Starts at 0, so the reply holds a defined value even if the query leaves it unset.
  std::uint32_t volume = 0;
  const std::uint32_t result = wave_out_.GetVolume(call.request().device, &volume);
  call.Reply({volume}, result);
}

void DevicesArea::OnSoundReload(Call<protocol::SoundSettingsReload>& call) {
  wave_out_.ReloadSoundSettings();
  call.Reply();
}

void DevicesArea::OnPowerState(Call<protocol::SetPowerState>& call) {
  const protocol::SetPowerState& r = call.request();
  // The power state belongs to the whole device, so no handle is looked up. Once suspended, the
  // device wakes on the next input that reaches the end of TakeInput.
  call.Reply({}, power_.SetState(r.name, r.flags, r.options));
}

}  // namespace devsim::server::devices
