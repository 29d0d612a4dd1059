/*
 * Holds the host's service pointers in one shared set, which `Install` overwrites whole and the
 * getters and `PollAll` read. A getter throws on a null entry while `PollAll` passes over it, so a
 * service may be left out as long as nobody asks for it.
 */
#include "engine/services/Services.h"

#include "engine/base/Global.h"
#include "engine/services/Device.h"
#include "engine/services/NativeBridge.h"
#include "engine/services/Notifications.h"
#include "engine/services/RemoteTuning.h"

namespace engine {
namespace {

Global<Services> installed;

template <class T>
T& Required(T* service, const char* name) {
    if (!service) throw Error(std::string("The host provides no ") + name);
    return *service;
}

}  // namespace

NativeBridge& Services::GetBridge() { return Required(installed->bridge, "bridge"); }
RemoteTuning& Services::GetTuning() { return Required(installed->tuning, "remote tuning"); }
Notifications& Services::GetNotifications() { return Required(installed->notifications, "notifications"); }
Device& Services::GetDevice() { return Required(installed->device, "device"); }

// Copies the pointers alone: the services themselves must outlive their use here.
void Services::Install(const Services& services) { *installed = services; }

void Services::PollAll() {
    // A copy of the pointers: an `Install` made during a poll counts from the next round.
    const std::array<Service*, 4> all{installed->bridge, installed->tuning, installed->notifications,
                                      installed->device};
    for (Service* service : all) {
        if (service) Guarded([&] { service->Poll(); });
    }
}

}  // namespace engine
