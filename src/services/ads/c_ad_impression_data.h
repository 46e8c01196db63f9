#pragma once

#include <string>

#include "engine/store/record.h"

/// One paid impression, as a network reports it to analytics.
struct CAdImpressionData {
    std::string ad_platform;  ///< The mediation or network that served the ad.
    std::string ad_source;    ///< The network inside the mediation.
    std::string ad_unit_name;
    std::string ad_format;
    std::string ad_precision;
    std::string ad_country;
    std::string ad_placement;
    std::string ad_currency = "USD";
    double ad_revenue = 0;
    double ad_lifetimeRevenue = 0;

    /// One compact JSON object.
    std::string ToString() const;

    void Describe(engine::RecordFields& fields) {
        fields.Add("ad_platform", ad_platform);
        fields.Add("ad_source", ad_source);
        fields.Add("ad_unit_name", ad_unit_name);
        fields.Add("ad_format", ad_format);
        fields.Add("ad_precision", ad_precision);
        fields.Add("ad_country", ad_country);
        fields.Add("ad_placement", ad_placement);
        fields.Add("ad_currency", ad_currency);
        fields.Add("ad_revenue", ad_revenue);
        fields.Add("ad_lifetimeRevenue", ad_lifetimeRevenue);
    }
};

inline std::string CAdImpressionData::ToString() const {
    return engine::ToJson(*this);
}
