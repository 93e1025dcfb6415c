// The wire protocol between a program (or the devsim tool, or the viewer) and the device
// server, declared once: every request, reply and push is a struct in its area's header, with
// its packet kind, its fields in wire order and its contract in the comment above it. Both
// sides and the tests build and read packets from these structs (codec.h); wire.h is the
// framing below them.
//
// Adding a request is one struct and one handler registration:
//  1. In the area's header, a struct with `static constexpr std::uint32_t kKind` (the next free
//     number of the area's range, kinds.h), its fields and their Fields member, and its Reply:
//     a struct of its own, Empty, or NoReply for a request that is never answered. A request
//     the devsim tool sends without a hello gets a `kToolKind` of the tool's range too.
//  2. In the server's area, a handler `void OnThing(Call<Thing>& call)` registered with
//     `server.On(this, &Area::OnThing)`: the server decodes the request, refuses a malformed one
//     and hands the handler a call to Reply, Refuse or Defer.
// A program sends it with ce::link::Call (runtime/link/request.h), the tool with
// tool::ToolClient::Call. A push of the server is a struct with kKind, sent with Server::Push;
// one the program answers has an Answer, which the area takes with a handler
// `void OnThingAnswer(Answered<Thing>& answered)` registered the same way.
#pragma once

#include "protocol/clock.h"
#include "protocol/codec.h"
#include "protocol/core.h"
#include "protocol/devices.h"
#include "protocol/input.h"
#include "protocol/kinds.h"
#include "protocol/modules.h"
#include "protocol/objects.h"
#include "protocol/process.h"
#include "protocol/registry.h"
#include "protocol/tool.h"
#include "protocol/window.h"
