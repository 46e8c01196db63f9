#include "services/service_keys.h"

#include "engine/assets/resources.h"

ServiceKeys ServiceKeys::Load() {
    const auto keys = engine::Resources::Get().Load<ServiceKeys>("Configs/ServiceKeys");
    return keys ? *keys : ServiceKeys();
}

void ServiceKeys::Describe(engine::RecordFields& fields) {
    fields.Add("ironsourceKey", ironsourceKey);
    fields.Add("gadsmeKey", gadsmeKey);
    fields.Add("attribution", attribution);
}
