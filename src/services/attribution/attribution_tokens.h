/*
 * Groups the game's own token with one for each attribution event, and names every one of them to
 * the record system through `Describe`. The members start as empty strings, and a token stays
 * empty until something sets it.
 */
#pragma once

#include <string>

#include "engine/store/record.h"

/// What the attribution service knows the game and its events by.
struct AttributionTokens {
    std::string adjustToken;

    // One for each event, of six lower-case letters and digits.
    std::string aj_content_id;
    std::string aj_currency_code;
    std::string aj_inters_displayed;
    std::string aj_inters_show;
    std::string aj_level_achieved;
    std::string aj_level_fail;
    std::string aj_level_start;
    std::string aj_purchase;
    std::string aj_purchase_orders;
    std::string aj_rewarded_displayed;
    std::string aj_rewarded_show;

    // Each member is paired with a key equal to its name. A new token needs a line here as well as
    // a member, or the record does not learn of it. Renaming a member does not rename its key,
    // since the key is a separate string.
    void Describe(engine::RecordFields& fields) {
        fields.Add("adjustToken", adjustToken);
        fields.Add("aj_content_id", aj_content_id);
        fields.Add("aj_currency_code", aj_currency_code);
        fields.Add("aj_inters_displayed", aj_inters_displayed);
        fields.Add("aj_inters_show", aj_inters_show);
        fields.Add("aj_level_achieved", aj_level_achieved);
        fields.Add("aj_level_fail", aj_level_fail);
        fields.Add("aj_level_start", aj_level_start);
        fields.Add("aj_purchase", aj_purchase);
        fields.Add("aj_purchase_orders", aj_purchase_orders);
        fields.Add("aj_rewarded_displayed", aj_rewarded_displayed);
        fields.Add("aj_rewarded_show", aj_rewarded_show);
    }
};
