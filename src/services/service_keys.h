#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "services/attribution/attribution_tokens.h"

/// The game's keys at the outside services, from configs/service_keys.json, which ships empty.
/// Never log or store one.
class ServiceKeys : public engine::DataAsset<ServiceKeys> {
public:
    std::string ironsourceKey;  ///< Nine lower-case hexadecimal digits.
    std::string gadsmeKey;      ///< A JSON Web Token.
    AttributionTokens attribution;

    /// All empty when the file can't be had.
    static ServiceKeys Load();

    void Describe(engine::RecordFields& fields);
};
